// The two dial locks of room one: the digit lock of view 8 (its key drops
// into the bed of view 10) and the kana lock of view 23 (it holds the dye).
// Four dials each, turned one step per click; the lock opens on the click
// that brings all four to their combination.
#include "interactions/dial_locks.h"

#include <array>
#include <cstdint>

#include "interactions/hotspots.h"
#include "interactions/rules.h"
#include "presentation/speech.h"
#include "room/layout.h"
#include "room/lock_combinations.h"

namespace {

using Dials = std::array<std::int8_t, 4>;
using DialCells = std::array<Rect, 4>;
using layout::DigitDials, layout::KanaDials;

// The memo's number read backwards: its last digit sets the leftmost dial.
constexpr bool memoReadBackwards() {
    for (std::size_t i = 0; i < 4; ++i)
        if (NumberMemoDigits[3 - i] - '0' != DigitCombination[i]) return false;
    return true;
}
static_assert(NumberMemoDigits.size() == 4 && memoReadBackwards());

void turnDialUnderPointer(Dials& dials, const DialCells& cells) {
    for (std::size_t i = 0; i < dials.size(); ++i)
        if (pointerIn(cells[i])) dials[i] = static_cast<std::int8_t>((dials[i] + 1) % 10);
}

bool standsAt(const Dials& dials, const std::array<int, 4>& combination) {
    for (std::size_t i = 0; i < dials.size(); ++i)
        if (dials[i] != combination[i]) return false;
    return true;
}

void testDigitLock() {
    if (standsAt(game.digitDial, DigitCombination)) {
        game.digitLockSolved = 1;
        // View 10 next shows the bed itself, with the key on it.
        game.zoom10 = 0;
        say(7);
    }
}

void testKanaLock() {
    if (standsAt(game.kanaDial, KanaCombination)) {
        game.kanaLockSolved = 1;
        say(22);
    }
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
    testDigitLock();
}

void clickKanaLock() {
    if (game.kanaLockSolved != 0) {
        if (!taken(ItemId::Dye) && pointerIn(hotspot::Dye)) {
            take(ItemId::Dye);
            say(36);
        }
        return;
    }
    turnDialUnderPointer(game.kanaDial, KanaDials);
    testKanaLock();
}

void setLockDial(View lock, int dial, int value) {
    if (dial < 0 || dial > 3 || value < 0 || value > 9) return;
    if (game.clickCount < UINT32_MAX) ++game.clickCount;
    const auto d = static_cast<std::size_t>(dial);
    if (lock == View::DigitLock) {
        if (game.digitLockSolved != 0) {
            say(6);
            return;
        }
        game.digitDial[d] = static_cast<std::int8_t>(value);
        testDigitLock();
    } else if (lock == View::KanaLock && game.kanaLockSolved == 0) {
        game.kanaDial[d] = static_cast<std::int8_t>(value);
        testKanaLock();
    }
}
