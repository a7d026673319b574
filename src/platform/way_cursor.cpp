#include "platform/way_cursor.h"

namespace {

// The arrow pointing up, on a grid of WayCursorSide: its tip at (Middle,
// TipRow), a head widening downwards to HeadRows rows, then a shaft.
constexpr int Middle = 15;
constexpr int TipRow = 1;
constexpr int HeadRows = 16;
constexpr int ShaftHalfWidth = 3;
constexpr int LastRow = 29;

bool onUpArrow(int x, int y) {
    if (y < TipRow || y > LastRow) return false;
    const int across = x < Middle ? Middle - x : x - Middle;
    if (y < TipRow + HeadRows) return across <= (y - TipRow) * 2 / 3;
    return across <= ShaftHalfWidth;
}

// Whether pixel (x, y) of the arrow pointing `way` is on it: the upward
// arrow turned or flipped.
bool onArrow(PointerShape way, int x, int y) {
    constexpr int Last = WayCursorSide - 1;
    switch (way) {
        case PointerShape::WayDown:
            return onUpArrow(x, Last - y);
        case PointerShape::WayLeft:
            return onUpArrow(y, x);
        case PointerShape::WayRight:
            return onUpArrow(y, Last - x);
        default:
            return onUpArrow(x, y);
    }
}

}  // namespace

WayCursor drawWayCursor(PointerShape way) {
    WayCursor cursor{};
    auto on = [way](int x, int y) {
        return x >= 0 && y >= 0 && x < WayCursorSide && y < WayCursorSide && onArrow(way, x, y);
    };
    for (int y = 0; y < WayCursorSide; ++y) {
        for (int x = 0; x < WayCursorSide; ++x) {
            std::uint32_t pixel = 0;
            if (on(x, y)) {
                pixel = WayCursorFill;
            } else {
                // The outline: every pixel beside the arrow, corners too.
                for (int dy = -1; dy <= 1 && !pixel; ++dy) {
                    for (int dx = -1; dx <= 1 && !pixel; ++dx) {
                        if (on(x + dx, y + dy)) pixel = WayCursorOutline;
                    }
                }
            }
            cursor.pixels[y * WayCursorSide + x] = pixel;
        }
    }
    constexpr int Last = WayCursorSide - 1;
    switch (way) {
        case PointerShape::WayDown:
            cursor.hotX = Middle;
            cursor.hotY = Last - TipRow;
            break;
        case PointerShape::WayLeft:
            cursor.hotX = TipRow;
            cursor.hotY = Middle;
            break;
        case PointerShape::WayRight:
            cursor.hotX = Last - TipRow;
            cursor.hotY = Middle;
            break;
        default:
            cursor.hotX = Middle;
            cursor.hotY = TipRow;
            break;
    }
    return cursor;
}
