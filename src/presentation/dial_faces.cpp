#include "presentation/dial_faces.h"

#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "presentation/areas.h"
#include "presentation/asset_catalogue.h"
#include "room/game_state.h"
#include "room/layout.h"
#include "room/lock_combinations.h"

namespace {

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t DigitLockFace = 0x0000B0;
constexpr std::uint32_t KanaLockFace = 0x404040;

void drawFaceAndCells(std::uint32_t face, const std::array<Rect, 4>& cells) {
    fillArea(layout::ViewArea, face);
    for (const Rect& cell : cells) fillArea(cell, White);
}

}  // namespace

void drawDigitLock() {
    using layout::DigitDials;
    drawFaceAndCells(DigitLockFace, DigitDials);
    for (std::size_t i = 0; i < DigitDials.size(); ++i)
        drawTextWithFont(DigitDials[i].x1, DigitDials[i].y1, Black, assets.dialFont, "%d",
                         game.digitDial[i]);
}

void drawKanaLock() {
    using layout::KanaDials;
    drawFaceAndCells(KanaLockFace, KanaDials);
    for (std::size_t i = 0; i < KanaDials.size(); ++i) {
        std::string_view kana = kanaSymbols[static_cast<std::size_t>(game.kanaDial[i])];
        drawTextWithFont(KanaDials[i].x1, KanaDials[i].y1, Black, assets.dialFont, "%.*s",
                         static_cast<int>(kana.size()), kana.data());
    }
}
