// When a host whose wake-ups come from outside (the browser's timers) runs a
// pass: 17 ms after the previous one was due, at most one per wake-up. On time, the next pass is
// due 17 ms after this one was due, so a 60 Hz display (a frame every 16.7 ms) does not drift to a
// pass every other frame, and 60, 120 and 144 Hz displays all run 1000 / 17 passes a second. Late
// by a whole pass or more (a hidden tab, a slow wake-up), the next pass counts from now: no burst
// of the passes that were missed.
#pragma once

struct PassPacing {
    double dueMs = 0;  // when the last pass was due
    bool started = false;
};

constexpr double PacedPassMs = 17.0;

// Called at every wake-up with its time; true when a pass runs now.
constexpr bool passDue(PassPacing& pacing, double nowMs) {
    if (pacing.started && nowMs - pacing.dueMs < PacedPassMs) return false;
    bool onTime = pacing.started && nowMs - pacing.dueMs < 2 * PacedPassMs;
    pacing.dueMs = onTime ? pacing.dueMs + PacedPassMs : nowMs;
    pacing.started = true;
    return true;
}
