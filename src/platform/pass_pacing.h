// When a host whose wake-ups come from outside (the browser's timers) runs
// its passes: one every 17 ms. On time, the next pass is due 17 ms after this
// one was due, so a 60 Hz display (a frame every 16.7 ms) does not drift to a
// pass every other frame, and 60, 120 and 144 Hz displays all run 1000 / 17
// passes a second. A wake-up late by whole passes (a slow phone whose passes
// take longer than 17 ms, a 30 Hz display) runs the passes it owes at once,
// so the game keeps its speed, and the host draws only the last of them.
// Late by more than a few passes (a hidden tab, a stalled page), the next
// pass counts from now: no burst of the passes that were missed.
#pragma once

struct PassPacing {
    double dueMs = 0;  // when the last pass was due
    bool started = false;
};

constexpr double PacedPassMs = 17.0;
// The most passes one wake-up runs (68 ms of the game's time).
constexpr int MostPassesAtOnce = 4;

// Called at every wake-up with its time: how many passes run now (0 to
// MostPassesAtOnce).
constexpr int passesDue(PassPacing& pacing, double nowMs) {
    if (!pacing.started) {
        pacing.started = true;
        pacing.dueMs = nowMs;
        return 1;
    }
    const double late = nowMs - pacing.dueMs;
    if (late < PacedPassMs) return 0;
    const int owed = static_cast<int>(late / PacedPassMs);
    if (owed > MostPassesAtOnce) {
        pacing.dueMs = nowMs;
        return 1;
    }
    pacing.dueMs += owed * PacedPassMs;
    return owed;
}
