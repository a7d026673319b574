// The small arrows on the edge strips that lead somewhere: left and right
// turn, the arrow at the bottom goes back, one at the top would go up. They
// show the way without covering anything to click (interactions/way_arrows.h
// says where each view's arrows go).
#pragma once

#include <array>

#include "room/layout.h"
#include "room/rect.h"

// Each strip's arrow centre, in strip order: up, down, left, right.
struct WayArrows {
    std::array<Point, 4> at;
};

// An arrow is 22 pixels across its back and 16 from back to tip (its light
// halo included), and sits 8 pixels in from the screen's edge.
constexpr int WayArrowWidth = 22, WayArrowLength = 16, WayArrowInset = 8;

// The box an arrow centred at `at` covers: flat for the arrows that point up
// or down (`upright` false), tall for those that point left or right.
constexpr Rect wayArrowBox(Point at, bool upright) {
    const int w = upright ? WayArrowLength : WayArrowWidth;
    const int h = upright ? WayArrowWidth : WayArrowLength;
    return {at.x - w / 2, at.x + w / 2, at.y - h / 2, at.y + h / 2};
}

// Draws the arrow of every strip of the current view that leads somewhere.
void drawWayArrows(const WayArrows& spots);
