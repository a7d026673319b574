// A hit rectangle of the play scene.
#pragma once

// Called only when a rectangle is written the wrong way round: in a table
// (every table is constexpr) that is a compile error naming this function.
inline void rectangleIsInvertedOrEmpty() {}

// x in [x1, x2), y in [y1, y2): left and top inclusive, right and bottom
// exclusive, compared as signed numbers. Written in the order the game's
// tables give them: x range first, then y range.
struct Rect {
    int x1, x2, y1, y2;

    constexpr Rect(int left, int right, int top, int bottom)
        : x1(left), x2(right), y1(top), y2(bottom) {
        if (!(x1 < x2 && y1 < y2)) rectangleIsInvertedOrEmpty();
    }
    // The one rectangle that holds no point.
    static constexpr Rect empty() { return Rect(); }

    constexpr bool contains(int x, int y) const { return x1 <= x && x < x2 && y1 <= y && y < y2; }

private:
    constexpr Rect() : x1(0), x2(0), y1(0), y2(0) {}
};
