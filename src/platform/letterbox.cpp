/*
 * Fits a logical picture into a drawable area at its own aspect ratio, and maps pointer positions
 * and distances back through that fit. letterboxRect is the base: the other two functions scale
 * window coordinates to drawable pixels, then undo the rectangle's offset and scale. Size products
 * run in long long so that large sizes cannot overflow int.
 */
#include "platform/letterbox.h"

#include <cmath>

PixelRect letterboxRect(PixelSize drawable, PixelSize logical) {
    // Any non-positive size gives the whole drawable, which keeps the divisions below from
    // dividing by zero.
    if (drawable.w <= 0 || drawable.h <= 0 || logical.w <= 0 || logical.h <= 0) {
        return {0, 0, drawable.w, drawable.h};
    }
    long long wide = static_cast<long long>(drawable.w) * logical.h;
    long long tall = static_cast<long long>(drawable.h) * logical.w;
    // Comparing cross-products picks the side without dividing. For a 1920 x 1080 drawable and 800
    // x 600 logical: 1,152,000 >= 864,000, so w = (864000 + 300) / 600 = 1440 and x = 240.
    if (wide >= tall) {  // bars left and right
        // Adding half the divisor rounds to the nearest pixel instead of down.
        int w = static_cast<int>((static_cast<long long>(drawable.h) * logical.w + logical.h / 2) /
                                 logical.h);
        return {(drawable.w - w) / 2, 0, w, drawable.h};
    }
    int h = static_cast<int>((static_cast<long long>(drawable.w) * logical.h + logical.w / 2) /
                             logical.w);
    return {0, (drawable.h - h) / 2, drawable.w, h};
}

PixelPoint windowToLogical(PixelSize window, PixelSize drawable, PixelSize logical,
                           PixelPoint point) {
    if (window.w <= 0 || window.h <= 0 || drawable.w <= 0 || drawable.h <= 0) return point;
    PixelRect shown = letterboxRect(drawable, logical);
    if (shown.w <= 0 || shown.h <= 0) return point;
    // The centre of the window pixel under the pointer, in drawable pixels.
    double px = (point.x + 0.5) * drawable.w / window.w;
    double py = (point.y + 0.5) * drawable.h / window.h;
    return {static_cast<int>(std::floor((px - shown.x) * logical.w / shown.w)),
            static_cast<int>(std::floor((py - shown.y) * logical.h / shown.h))};
}

int windowPixelsToLogical(PixelSize window, PixelSize drawable, PixelSize logical, int pixels) {
    if (pixels <= 0) return 0;
    const PixelRect shown = letterboxRect(drawable, logical);
    if (window.w <= 0 || shown.w <= 0) return pixels;
    // Window pixels to drawable pixels, then drawable pixels to the picture's.
    const double scaled = static_cast<double>(pixels) * drawable.w / window.w * logical.w / shown.w;
    // The distance is rounded to nearest but never below 1, so a positive tolerance never shrinks
    // to nothing.
    const int rounded = static_cast<int>(std::lround(scaled));
    return rounded < 1 ? 1 : rounded;
}
