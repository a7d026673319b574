/*
 * Draws the hint sign's image over the bar's dead cell, only while hintSignShown() reports it
 * shown.
 */
#include "presentation/hint_sign.h"

#include "platform/platform.h"
#include "presentation/asset_catalogue.h"
#include "room/hint_state.h"
#include "room/layout.h"

void drawHintSign() {
    if (!hintSignShown()) return;
    drawImage(layout::DeadCell.x1, layout::DeadCell.y1, assets.hintSignImage, 0);
}
