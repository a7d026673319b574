// The picture of the current view, chosen from the game state.
#pragma once

#include <array>

#include "room/game_state.h"

using ViewDrawer = void (*)();
using Condition = bool (*)();

// One choice of a view's picture rule: when `when` holds (or, for the last
// choice, `when` is null: otherwise), the view shows picture `picture`, or is
// drawn by `face` (the dial locks draw their own faces).
struct PictureChoice {
    Condition when;
    int picture;
    ViewDrawer face;
};
constexpr int MaxChoices = 6;
using PictureRule = std::array<PictureChoice, MaxChoices>;

// Per view, its choices in the order they are tested; the row ends at the
// first choice without a condition.
extern const std::array<PictureRule, ViewCount> pictureRules;
// viewDrawers[v] draws view v by its rule.
extern const std::array<ViewDrawer, ViewCount> viewDrawers;

// The choice that view v's rule makes in the current game state.
const PictureChoice& chosenPicture(int view);
// Draws viewDrawers[currentView] into the view area.
void drawViewPicture();
