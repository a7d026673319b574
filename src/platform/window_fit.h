// The window's size fitted to the display it opens on: never larger than
// the display's usable area (a size kept from a larger screen, or written by
// hand, would otherwise ask for a window of gigabytes), never smaller than
// the smallest window the game keeps. Pure arithmetic, for the window host.
#pragma once

#include <algorithm>

#include "platform/letterbox.h"

// The smallest side the game opens or keeps a window at.
constexpr int SmallestWindowSide = 200;

// `usable`: the display's usable area, or 0 x 0 when it is not known (then
// only the smallest side applies).
inline PixelSize fitWindowToDisplay(PixelSize wanted, PixelSize usable) {
    auto fit = [](int side, int room) {
        if (room > 0) side = std::min(side, room);
        return std::max(side, room > 0 ? std::min(SmallestWindowSide, room) : SmallestWindowSide);
    };
    return {fit(wanted.w, usable.w), fit(wanted.h, usable.h)};
}
