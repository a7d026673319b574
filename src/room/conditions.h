// The one vocabulary of conditions on the game that the click rules and the
// picture rules are written in. A condition is a plain function without
// arguments, so that a table row names it: Taken<Cup>, Set<&G::zoom4>,
// All<Selected<Cup>, Is<Cup, Held>>.
#pragma once

#include "room/game_state.h"

using Condition = bool (*)();
// The "—" of the tables: the row holds whatever the game.
constexpr Condition Always = nullptr;

using G = GameState;

// --- The tests, for the effects that branch ----------------------------------

inline bool selected(ItemId item) { return game.selectedItem == item; }
inline bool is(ItemId item, ItemState form) { return game.itemState[item] == form; }
// "taken" is declared with the game state: the item has been picked up,
// whatever its form now.

// --- The same tests as conditions ---------------------------------------------

template <ItemId I>
bool Taken() {
    return taken(I);
}
template <ItemId I>
bool NotTaken() {
    return !taken(I);
}
template <ItemId I>
bool Selected() {
    return selected(I);
}
template <ItemId I, ItemState S>
bool Is() {
    return is(I, S);
}
template <Flag G::*F>
bool Set() {
    return game.*F != 0;
}
template <Flag G::*F>
bool Clear() {
    return game.*F == 0;
}
// Every condition, tested left to right until one fails.
template <Condition... C>
bool All() {
    return (C() && ...);
}
// Any condition, tested left to right until one holds.
template <Condition... C>
bool Any() {
    return (C() || ...);
}
