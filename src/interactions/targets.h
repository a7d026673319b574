// What answers a click, and where, in the play scene, for the view, the
// state and the selection as they are now: the one query behind the click
// dispatch (which routes every press through `targetAt`), the pointer's
// shape, the reveal, the focus ring, the keys and the gamepad. Asking it
// changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "room/game_state.h"
#include "room/language.h"
#include "room/layout.h"

enum class TargetKind : std::uint8_t {
    Nothing,    // a click here does nothing (or nothing the player could aim at)
    Strip,      // an edge strip that leads somewhere; index: StripSide
    Thing,      // a row of the view's rules; index: the row
    Dial,       // a lock's dial, 0 to 3, or its prize (LockPrize) once open
    CloseBox,   // the close-up window's close box
    CloseUp,    // the close-up window itself (the item's rules)
    Item,       // an item in the bar; index: the item
    EmptyCell,  // a cell of the bar without an item
    HintSign,   // Pomurin's hint sign in the sixteenth cell
};

// The strips in the order of stripsOf (room/navigation.h).
enum StripSide : int { StripUp = 0, StripDown = 1, StripLeft = 2, StripRight = 3 };
// The opened kana lock's dye, taken on its view like a dial is turned.
constexpr int LockPrize = 4;

struct Target {
    TargetKind kind = TargetKind::Nothing;
    int index = -1;
    View view = View::DeskWall;  // the view it was found on (things and dials)
    constexpr bool operator==(const Target&) const = default;
};

// Whom a press at (x, y) reaches now, in the dispatch's order: the strips,
// the sixteenth cell, the close-up window, the bar, the view's rules (a
// lock's dials). A press `tolerance` pixels beside a strip that leads
// somewhere counts as the strip where nothing else would answer (a finger
// on a touch screen); 0 for the mouse.
Target targetAt(int x, int y, int tolerance = 0);

// Whether a press reaching `target` does something the player aims at:
// false for Nothing, for a row that answers anywhere on its view (the
// view's "elsewhere"), for the close-up window while none of its item's
// rows holds and for an empty cell while nothing is selected.
bool answers(const Target& target);

// Something that answers, where it shows and where a press reaches it.
struct Answer {
    Target target;
    Rect area;    // what it covers on the screen (clipped to it)
    Rect orArea;  // a second piece (a thing in two parts), or empty
    Point aim;    // a point inside whose press reaches exactly this target
};

// Everything that answers now, in reading order: the view's things (or a
// lock's dials, or the close-up window and its close box), then the strips
// (left, right, up, back), then the bar's items and the hint sign. A view
// whose only row answers anywhere gives that row, over the view, so that
// every view has something to act on.
std::vector<Answer> answersNow();

// The short name of a target, shown when the focus lands on it: 「ベッド」,
// 「右へ」.
Bilingual nameOf(const Target& target);
