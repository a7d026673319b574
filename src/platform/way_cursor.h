// The pointers shown over an edge strip that leads somewhere: a plain arrow
// pointing the way (light, with a dark outline), its hot spot at the tip.
// Drawn here in code, as 0xAARRGGBB pixels, for the window host to hand to
// the system; pure, so that the drawing is tested without a window.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

constexpr int WayCursorSide = 32;

struct WayCursor {
    std::array<std::uint32_t, WayCursorSide * WayCursorSide> pixels;  // row by row
    int hotX;
    int hotY;
};

constexpr std::uint32_t WayCursorFill = 0xFFFFFFFF;
constexpr std::uint32_t WayCursorOutline = 0xFF202020;

// The pointer for WayLeft, WayRight, WayUp or WayDown (any other shape: up).
WayCursor drawWayCursor(PointerShape way);
