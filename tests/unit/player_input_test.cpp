// The window host's rules for what is not a mouse, tested without a window:
// a gamepad's stick as presses (stick_push.h), a finger as a tap or a long
// press (touch_press.h) and its tolerance at any window size (letterbox.h),
// and the pointers drawn for the ways (way_cursor.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/letterbox.h"
#include "platform/stick_push.h"
#include "platform/touch_press.h"
#include "platform/way_cursor.h"

namespace {

TEST(Stick, OnePushPerTripPastHalfWayAndBackNearTheMiddle) {
    struct Case {
        const char* what;
        std::vector<int> values;  // the axis, one report after another
        std::vector<int> pushes;  // the pushes told, in order
    };
    for (const Case& c : {
             Case{"a push and back", {0, 20000, 32767, 0}, {1}},
             Case{"the other way", {-5000, -16384, -32768, -100}, {-1}},
             Case{"just short of half way", {16383, 0, -16383}, {}},
             // Held past half way and trembling there: one push.
             Case{"trembling at the threshold", {17000, 15000, 17000, 9000, 17000}, {1}},
             // Back below a quarter, then out again: a second push.
             Case{"twice", {20000, 8191, 20000}, {1, 1}},
             Case{"not back far enough", {20000, 8192, 20000}, {1}},
             Case{"flung across", {30000, -30000, 30000}, {1, -1, 1}},
         }) {
        StickAxis axis;
        std::vector<int> pushes;
        for (int value : c.values) {
            if (int way = moveStickAxis(axis, value)) pushes.push_back(way);
        }
        EXPECT_EQ(pushes, c.pushes) << c.what;
    }
}

// Each case: a finger's story, a step every `ms`: 'd' down at (100, 100),
// 'm' moved to (100 + drift, 100), 'u' up, '.' a pass with nothing (only
// the long press can be told); what the game is told, in order.
TEST(Touch, QuickStillFingersTapHeldOnesLongPressWanderersNeither) {
    struct Case {
        const char* what;
        const char* story;
        int ms;            // between steps
        int drift;         // how far each 'm' moves
        const char* told;  // T tap, L long press
    };
    for (const Case& c : {
             Case{"a quick tap", "du", 100, 0, "T"},
             Case{"a tap just within half a second", "d.u", 249, 0, "T"},
             Case{"held still half a second, then lifted", "d.u", 250, 0, "L"},
             Case{"held long, told once, no click after", "d.....u", 200, 0, "L"},
             Case{"lifted before the pass saw it held", "du", 600, 0, "L"},
             Case{"a little tremble is still a tap", "dmu", 50, 20, "T"},
             Case{"a little tremble is still held", "dm..u", 200, 24, "L"},
             Case{"dragged away: no tap", "dmu", 50, 25, ""},
             Case{"dragged away: no long press", "dm....u", 200, 40, ""},
             Case{"two taps", "dudu", 100, 0, "TT"},
             Case{"lifted without a touch", "u.u", 100, 0, ""},
         }) {
        TouchPress press;
        std::string told;
        std::int64_t ms = 1000;
        auto tell = [&told](TouchOutcome outcome) {
            if (outcome == TouchOutcome::Tap) told += 'T';
            if (outcome == TouchOutcome::LongPress) told += 'L';
        };
        for (const char* step = c.story; *step; ++step, ms += c.ms) {
            if (*step == 'd') touchDown(press, 7, ms, {100, 100});
            if (*step == 'm') touchMove(press, 7, {100 + c.drift, 100});
            if (*step == 'u') tell(touchUp(press, 7, ms));
            if (*step == '.') tell(touchHeld(press, ms));
        }
        EXPECT_EQ(told, c.told) << c.what;
    }
    // A second finger while the first is down changes nothing: the first
    // still taps where it went down.
    TouchPress press;
    touchDown(press, 1, 0, {10, 20});
    touchDown(press, 2, 10, {300, 300});
    touchMove(press, 2, {600, 300});
    EXPECT_EQ(touchUp(press, 2, 50), TouchOutcome::Nothing);
    EXPECT_EQ(press.at.x, 10);
    EXPECT_EQ(touchUp(press, 1, 100), TouchOutcome::Tap);
}

TEST(Touch, TwelveWindowPixelsInTheGamesPixelsAtAnySize) {
    struct Case {
        PixelSize window, drawable;
        int logical;
    };
    for (Case c : {
             Case{{800, 600}, {800, 600}, 12}, Case{{1600, 1200}, {1600, 1200}, 6},
             Case{{400, 300}, {400, 300}, 24},
             Case{{1000, 900}, {1000, 900}, 10},   // 1.25 window pixels per game pixel
             Case{{1920, 1080}, {1920, 1080}, 7},  // fullscreen, bars at the sides: 1.8
             Case{{800, 600}, {1600, 1200}, 12},   // a high-density screen
             Case{{4000, 3000}, {4000, 3000}, 2},
             Case{{20000, 15000}, {20000, 15000}, 1},  // never nothing
         }) {
        EXPECT_EQ(windowPixelsToLogical(c.window, c.drawable, {800, 600}, 12), c.logical)
            << c.window.w << "x" << c.window.h;
    }
}

TEST(WayCursor, EachArrowPointsItsWayWithItsHotSpotAtTheTip) {
    struct Case {
        PointerShape way;
        int dx, dy;  // the way it points
    };
    for (Case c : {
             Case{PointerShape::WayLeft, -1, 0},
             Case{PointerShape::WayRight, 1, 0},
             Case{PointerShape::WayUp, 0, -1},
             Case{PointerShape::WayDown, 0, 1},
         }) {
        const WayCursor cursor = drawWayCursor(c.way);
        auto at = [&cursor](int x, int y) { return cursor.pixels[y * WayCursorSide + x]; };
        const int way = static_cast<int>(c.way);
        // The tip is the arrow's, outlined beyond it, with nothing further.
        EXPECT_EQ(at(cursor.hotX, cursor.hotY), WayCursorFill) << way;
        EXPECT_EQ(at(cursor.hotX + c.dx, cursor.hotY + c.dy), WayCursorOutline) << way;
        // The head is the wide end: more of the arrow lies in the half it
        // points to, and every pixel is the fill, the outline or clear.
        int ahead = 0;
        int behind = 0;
        for (int y = 0; y < WayCursorSide; ++y) {
            for (int x = 0; x < WayCursorSide; ++x) {
                const std::uint32_t pixel = at(x, y);
                EXPECT_TRUE(pixel == 0 || pixel == WayCursorFill || pixel == WayCursorOutline);
                if (pixel != WayCursorFill) continue;
                // Twice the distance along the way from the picture's middle.
                const int along =
                    (2 * x - (WayCursorSide - 1)) * c.dx + (2 * y - (WayCursorSide - 1)) * c.dy;
                (along > 0 ? ahead : behind) += 1;
            }
        }
        EXPECT_GT(ahead, behind) << way;
        // Big enough to see: a shaft and a head, not a dot.
        EXPECT_GT(ahead + behind, 200) << way;
    }
}

}  // namespace
