// The play scene's controls over the view picture: the edge strips, the
// inventory bar and the close-up window.
#pragma once

#include <array>

#include "room/game_state.h"

// The icon (and close-up picture: they share numbers) of each item per form:
// Held, Stage2, Stage3; -1 where the item has no such form. A used-up item
// keeps the icon of its last form, half transparent.
struct ItemPictures {
    int held, stage2, stage3, usedUp;
};
extern const std::array<ItemPictures, ItemCount> itemPictures;

// The picture number of an item in its current form, or -1 (None, or a form
// the item never takes).
int itemPicture(ItemId item);

void drawEdgeStrips();
void drawInventoryBar();
void drawCloseUpWindow();
