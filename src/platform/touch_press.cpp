/*
 * Sorts one finger's touch into a tap, a long press or nothing, with all state in the caller's
 * TouchPress. touchDown records the first finger, touchMove marks it wandered once it drifts too
 * far, touchHeld reports the long press once while the finger is down, and touchUp clears the
 * press and judges the lift.
 */
#include "platform/touch_press.h"

namespace {

bool heldLongEnough(const TouchPress& press, std::int64_t ms) {
    return !press.wandered && !press.longPressed && ms - press.sinceMs >= LongPressMs;
}

}  // namespace

void touchDown(TouchPress& press, std::int64_t finger, std::int64_t ms, PixelPoint at) {
    if (press.down) return;
    press = {true, finger, ms, at, false, false};
}

void touchMove(TouchPress& press, std::int64_t finger, PixelPoint at) {
    if (!press.down || finger != press.finger) return;
    const int dx = at.x - press.at.x;
    const int dy = at.y - press.at.y;
    // Squared distances avoid a square root: dx 20 and dy 15 give 625, over 576, so the press has
    // wandered.
    if (dx * dx + dy * dy > TouchDriftPixels * TouchDriftPixels) press.wandered = true;
}

TouchOutcome touchUp(TouchPress& press, std::int64_t finger, std::int64_t ms) {
    if (!press.down || finger != press.finger) return TouchOutcome::Nothing;
    const TouchPress was = press;
    // Cleared before judging, so the next touchDown is accepted whatever the outcome.
    press = {};
    if (heldLongEnough(was, ms)) return TouchOutcome::LongPress;
    // A long press already reported by touchHeld makes this lift Nothing, not a second outcome.
    if (!was.wandered && !was.longPressed && ms - was.sinceMs < LongPressMs) {
        return TouchOutcome::Tap;
    }
    return TouchOutcome::Nothing;
}

TouchOutcome touchHeld(TouchPress& press, std::int64_t ms) {
    if (!press.down || !heldLongEnough(press, ms)) return TouchOutcome::Nothing;
    press.longPressed = true;
    return TouchOutcome::LongPress;
}
