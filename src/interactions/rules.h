// The one rule type of the game's content. A view's rules and an item's
// close-up rules are both an ordered list of rows, each a condition on the
// game, a hit rectangle (or two) and an effect. The first row whose condition
// holds and whose rectangle holds the pointer is applied and ends the click;
// a row that hits nothing passes the click on. Item rows answer anywhere in
// the close-up window.
#pragma once

#include <climits>
#include <span>

#include "interactions/remarks.h"
#include "presentation/speech.h"
#include "room/conditions.h"
#include "room/frame_input.h"
#include "room/game_state.h"
#include "room/language.h"
#include "room/navigation.h"
#include "room/rect.h"

// For the rows that answer every click the same way and for "any other
// point".
constexpr Rect Anywhere{INT_MIN, INT_MAX, INT_MIN, INT_MAX};
// The missing second rectangle of a one-rectangle row.
constexpr Rect Nowhere = Rect::empty();

inline bool pointerIn(const Rect& r) { return r.contains(input.mouseX, input.mouseY); }

using Effect = void (*)();
// The effect of a row with cases a, b, c whose last case may hand the click
// on to the next rows (the pen stand of view 6 once it is empty), or tell the
// play scene that the player walks out (the open exit door).
enum class Outcome { Done, PassOn, Leave };
using CaseEffect = Outcome (*)();

struct Rule {
    Condition when;  // Always: the rectangle alone decides
    Rect area;
    Rect orArea;  // a second rectangle with the same effect, or Nowhere
    Effect effect;
    CaseEffect cases;
    // A view's row names what it acts on, shown when the keyboard's or the
    // gamepad's focus lands there: 「ベッド」, "Bed".
    Bilingual name;

    // An item's row: the condition alone decides.
    constexpr Rule(Condition c, Effect e)
        : when(c), area(Anywhere), orArea(Nowhere), effect(e), cases(nullptr), name{} {}
    constexpr Rule(Condition c, Rect a, Effect e, Bilingual n)
        : when(c), area(a), orArea(Nowhere), effect(e), cases(nullptr), name(n) {}
    constexpr Rule(Condition c, Rect a, Rect b, Effect e, Bilingual n)
        : when(c), area(a), orArea(b), effect(e), cases(nullptr), name(n) {}
    constexpr Rule(Condition c, Rect a, CaseEffect e, Bilingual n)
        : when(c), area(a), orArea(Nowhere), effect(nullptr), cases(e), name(n) {}
};

// The rules of one view or one item.
using RuleSet = std::span<const Rule>;

// Applies the first rule that matches the pointer and the game: Leave when
// its effect says so, otherwise Done (also when none matched).
Outcome runRules(RuleSet rules);

// --- The effects the tables are written in ----------------------------------

// Walking to another view: the message line of the one left behind goes
// (a remark made on the way in replaces it anyway).
inline void goTo(View view) {
    noteEntrance(game.currentView, view);
    game.currentView = view;
    clearMessage();
}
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

// The same effects as table entries: GoTo<View::Chest>, Say<8>,
// Pick<RedMemo, 0>. A view outside the forty-one does not compile.
template <View V>
requires(isView(static_cast<int>(V))) void GoTo() { goTo(V); }
// (The remark number is checked in a variable template: clang 14, the
// browser build's compiler, does not take a consteval call on a template
// argument inside a function body as a constant expression.)
template <int N>
inline constexpr RemarkNumber remarkOf{N};
template <int N>
void Say() {
    say(remarkOf<N>);
}
// Picked up, with a remark.
template <ItemId I, int N>
void Pick() {
    take(I);
    say(remarkOf<N>);
}
// A close view's detail opened or closed.
template <Flag G::*F>
void Raise() {
    game.*F = 1;
}
template <Flag G::*F>
void Lower() {
    game.*F = 0;
}
