// Drawing the layout's rectangles.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "room/rect.h"

// Differs from frameArea only in drawRect's last argument, 1 here and 0 there.
inline void fillArea(const Rect& r, std::uint32_t colour) {
    drawRect(r.x1, r.y1, r.x2, r.y2, colour, 1);
}
inline void frameArea(const Rect& r, std::uint32_t colour) {
    drawRect(r.x1, r.y1, r.x2, r.y2, colour, 0);
}
