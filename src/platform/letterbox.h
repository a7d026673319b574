// Where the 800 x 600 picture sits in a window of any size, and the way back
// from a window point to the game's own pixels. Pure arithmetic, so that a
// click lands on the same hotspot whatever the window's size or the screen's
// pixel density.
#pragma once

struct PixelSize {
    int w;
    int h;
};
struct PixelPoint {
    int x;
    int y;
};
struct PixelRect {
    int x;
    int y;
    int w;
    int h;
};

// The largest rectangle of the game's aspect that fits the drawable,
// centred; the bars left over stay black.
PixelRect letterboxRect(PixelSize drawable, PixelSize logical);

// A point in window coordinates (what the mouse reports) to logical pixels.
// `window` is the window's size in the same coordinates, `drawable` its size
// in real pixels (larger on a high-density screen). Points outside the
// picture map outside 0..logical-1, as the game expects of a pointer that
// left the window.
PixelPoint windowToLogical(PixelSize window, PixelSize drawable, PixelSize logical,
                           PixelPoint point);

// A distance of `pixels` window pixels in logical pixels, rounded, at least
// 1 when `pixels` is: how far a finger may miss by, whatever the window's
// size or the screen's density.
int windowPixelsToLogical(PixelSize window, PixelSize drawable, PixelSize logical, int pixels);
