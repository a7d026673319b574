// A finger on a desktop touch screen as the game sees it: lifted within
// half a second it is a tap, which the window host turns into a click where
// the finger went down; held half a second without wandering it is a long
// press (the reveal), which never clicks. A finger that wanders off before
// either is neither: the player changed their mind. Only the first finger
// counts; others that touch meanwhile are ignored. Pure, so that the rules
// are tested without a touch screen.
#pragma once

#include <cstdint>

#include "platform/letterbox.h"

constexpr std::int64_t LongPressMs = 500;
// How far (window pixels, either way) a finger may drift and still be held
// still.
constexpr int TouchDriftPixels = 24;

struct TouchPress {
    bool down = false;         // a finger is on the screen
    std::int64_t finger = 0;   // which one
    std::int64_t sinceMs = 0;  // when it went down
    PixelPoint at{};           // where it went down (window coordinates)
    bool wandered = false;     // it drifted too far to be a tap or a long press
    bool longPressed = false;  // its long press was told
};

enum class TouchOutcome { Nothing, Tap, LongPress };

// A finger went down at `at` at `ms` (ignored while another is down).
void touchDown(TouchPress& press, std::int64_t finger, std::int64_t ms, PixelPoint at);
// The finger moved to `at`.
void touchMove(TouchPress& press, std::int64_t finger, PixelPoint at);
// The finger lifted at `ms`: a Tap when quick and still, a LongPress when it
// was held still long enough and that was not yet told.
TouchOutcome touchUp(TouchPress& press, std::int64_t finger, std::int64_t ms);
// Asked every pass while nothing lifted: a LongPress once the finger has
// been held still long enough, once per touch.
TouchOutcome touchHeld(TouchPress& press, std::int64_t ms);
