// The mark of a click on the picture: a small ring that spreads and fades
// where the press landed, for about a third of a second, so that the player
// sees every click land, also one that does nothing.
#pragma once

#include <cstdint>

constexpr std::int32_t ClickMarkPasses = 18;  // 18 passes of 17 ms: about 0.3 s

struct ClickMark {
    std::int32_t x, y;  // where the press landed
    std::int32_t age;   // passes since; ClickMarkPasses or more: not shown
};

extern ClickMark clickMark;

// A press landed at (x, y) on the picture.
void markClick(int x, int y);
// Per play-scene pass: the mark grows older and goes.
void ageClickMark();
// No mark (a new or continued game).
void resetClickMark();
bool clickMarkShown();
// Draws the ring while it shows.
void drawClickMark();
