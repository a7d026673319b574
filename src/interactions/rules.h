// The shape of a view's click handler: an ordered list of rules, each a
// condition on the game, a hit rectangle (or two) and an effect. The first
// rule whose condition holds and whose rectangle holds the pointer is applied
// and ends the click; a rule that hits nothing passes the click on.
#pragma once

#include <climits>
#include <span>

#include "interactions/remarks.h"
#include "room/game_state.h"
#include "room/rect.h"
#include "shell/shell_state.h"

// For the views that answer every click the same way and for "any other
// point".
constexpr Rect Anywhere{INT_MIN, INT_MAX, INT_MIN, INT_MAX};
// The missing second rectangle of a one-rectangle rule.
constexpr Rect Nowhere{0, 0, 0, 0};

inline bool pointerIn(const Rect& r) { return r.contains(shell.mouseX, shell.mouseY); }

using Condition = bool (*)();
// The "—" of the tables: the rectangle alone decides.
constexpr Condition Always = nullptr;
using Effect = void (*)();
// The effect of a rule with cases a, b, c whose last case may hand the click
// on to the next rules (the pen stand of view 6 once it is empty).
enum class Outcome { Done, PassOn };
using CaseEffect = Outcome (*)();

struct Rule {
    Condition when;  // Always: the rectangle alone decides
    Rect area;
    Rect orArea;  // a second rectangle with the same effect, or Nowhere
    Effect effect;
    CaseEffect cases;

    constexpr Rule(Condition c, Rect a, Effect e)
        : when(c), area(a), orArea(Nowhere), effect(e), cases(nullptr) {}
    constexpr Rule(Condition c, Rect a, Rect b, Effect e)
        : when(c), area(a), orArea(b), effect(e), cases(nullptr) {}
    constexpr Rule(Condition c, Rect a, CaseEffect e)
        : when(c), area(a), orArea(Nowhere), effect(nullptr), cases(e) {}
};

// Applies the first rule that matches the pointer and the game.
void runRules(std::span<const Rule> rules);

// --- The effects the tables are written in ----------------------------------

inline void goTo(ViewId view) { game.currentView = view; }
inline void take(ItemId item) { game.itemState[item] = ItemState::Held; }
inline void become(ItemId item, ItemState form) { game.itemState[item] = form; }
inline void useUp(ItemId item) { game.itemState[item] = ItemState::UsedUp; }
inline void deselect() { game.selectedItem = ItemId::NoItem; }
// A tool spent on a door, a lock or a machine: gone from the hand as well.
inline void useUpSelected(ItemId item) {
    useUp(item);
    deselect();
}
inline void closeUpTo(ItemId item) { game.closeUpItem = item; }

// --- The tests the conditions are written in --------------------------------

inline bool selected(ItemId item) { return game.selectedItem == item; }
inline bool is(ItemId item, ItemState form) { return game.itemState[item] == form; }
inline bool notFound(ItemId item) { return is(item, ItemState::None); }
