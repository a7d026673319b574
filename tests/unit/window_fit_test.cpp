// The window's size fitted to the display: a size kept from a larger screen
// or written by hand never opens a window larger than the display, nor one
// too small to see the game in.
#include "platform/window_fit.h"

#include <gtest/gtest.h>

#include "shell/settings.h"

// The settings keep no window smaller than the host opens.
static_assert(SmallestWindowSide == MinWindowSide);

TEST(WindowFit, ClampsToTheDisplayAndTheSmallestSide) {
    const struct {
        PixelSize wanted, usable, expected;
    } cases[] = {
        {{800, 600}, {1920, 1080}, {800, 600}},   {{16384, 16384}, {1024, 768}, {1024, 768}},
        {{8192, 500}, {1920, 1080}, {1920, 500}}, {{1, 1}, {1920, 1080}, {200, 200}},
        {{16384, 16384}, {0, 0}, {16384, 16384}},  // display unknown
        {{800, 600}, {160, 120}, {160, 120}},      // a display smaller than the smallest side
    };
    for (const auto& c : cases) {
        const PixelSize fitted = fitWindowToDisplay(c.wanted, c.usable);
        EXPECT_EQ(fitted.w, c.expected.w) << c.wanted.w << "x" << c.wanted.h;
        EXPECT_EQ(fitted.h, c.expected.h) << c.wanted.w << "x" << c.wanted.h;
    }
}
