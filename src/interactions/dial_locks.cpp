// The two dial locks of room one: the digit lock of view 8 (its key drops
// into the bed of view 10) and the kana lock of view 23 (it holds the dye).
// Four dials each, turned one step per click; the lock opens on the click
// that brings all four to their combination.
#include "interactions/dial_locks.h"

#include <array>
#include <cstdint>

#include "interactions/lock_combinations.h"
#include "interactions/rules.h"
#include "platform/platform.h"
#include "presentation/areas.h"
#include "presentation/speech.h"
#include "room/layout.h"
#include "shell/assets.h"

namespace {

using Dials = std::array<std::int8_t, 4>;
using DialCells = std::array<Rect, 4>;
using layout::DigitDials, layout::KanaDials, layout::DyePlace;

// The memo's number read backwards: its last digit sets the leftmost dial.
constexpr bool memoReadBackwards() {
    for (std::size_t i = 0; i < 4; ++i)
        if (NumberMemoDigits[3 - i] - '0' != DigitCombination[i]) return false;
    return true;
}
static_assert(NumberMemoDigits.size() == 4 && memoReadBackwards());

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t DigitLockFace = 0x0000B0;
constexpr std::uint32_t KanaLockFace = 0x404040;

void turnDialUnderPointer(Dials& dials, const DialCells& cells) {
    for (std::size_t i = 0; i < dials.size(); ++i)
        if (pointerIn(cells[i])) dials[i] = static_cast<std::int8_t>((dials[i] + 1) % 10);
}

bool standsAt(const Dials& dials, const std::array<int, 4>& combination) {
    for (std::size_t i = 0; i < dials.size(); ++i)
        if (dials[i] != combination[i]) return false;
    return true;
}

void drawFaceAndCells(std::uint32_t face, const DialCells& cells) {
    fillArea(layout::ViewArea, face);
    for (const Rect& cell : cells) fillArea(cell, White);
}

}  // namespace

// Every click that reaches the dials tests the combination, even one that
// turned nothing.
void clickDigitLock() {
    if (game.digitLockSolved != 0) {
        say(6);
        return;
    }
    turnDialUnderPointer(game.digitDial, DigitDials);
    if (standsAt(game.digitDial, DigitCombination)) {
        game.digitLockSolved = 1;
        // View 10 next shows the bed itself, with the key on it.
        game.zoom10 = 0;
        say(7);
    }
}

void clickKanaLock() {
    if (game.kanaLockSolved != 0) {
        if (!taken(ItemId::Dye) && pointerIn(DyePlace)) {
            take(ItemId::Dye);
            say(36);
        }
        return;
    }
    turnDialUnderPointer(game.kanaDial, KanaDials);
    if (standsAt(game.kanaDial, KanaCombination)) {
        game.kanaLockSolved = 1;
        say(22);
    }
}

// The solved lock keeps showing its dials, standing at the combination.
void drawDigitLock() {
    drawFaceAndCells(DigitLockFace, DigitDials);
    for (std::size_t i = 0; i < DigitDials.size(); ++i)
        drawTextWithFont(DigitDials[i].x1, DigitDials[i].y1, Black, assets.dialFont, "%d",
                         game.digitDial[i]);
}

// Opened, the lock is a picture: with the dye inside, then without it.
void drawKanaLock() {
    if (game.kanaLockSolved != 0) {
        drawImage(0, 0, assets.viewImage[!taken(ItemId::Dye) ? 45 : 46], 0);
        return;
    }
    drawFaceAndCells(KanaLockFace, KanaDials);
    for (std::size_t i = 0; i < KanaDials.size(); ++i) {
        std::string_view kana = kanaSymbols[static_cast<std::size_t>(game.kanaDial[i])];
        drawTextWithFont(KanaDials[i].x1, KanaDials[i].y1, Black, assets.dialFont, "%.*s",
                         static_cast<int>(kana.size()), kana.data());
    }
}
