// A hit rectangle of the play scene.
#pragma once

// x in [x1, x2), y in [y1, y2): left and top inclusive, right and bottom
// exclusive, compared as signed numbers. Written in the order the game's
// tables give them: x range first, then y range.
struct Rect {
    int x1, x2, y1, y2;
    constexpr bool contains(int x, int y) const { return x1 <= x && x < x2 && y1 <= y && y < y2; }
};
