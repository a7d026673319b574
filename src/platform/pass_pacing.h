// When a host whose wake-ups come from outside (the browser's timers) runs
// its passes: one every 17 ms. On time, the next pass is due 17 ms after this
// one was due, so a 60 Hz display (a frame every 16.7 ms) does not drift to a
// pass every other frame, and 60, 120 and 144 Hz displays all run 1000 / 17
// passes a second. A wake-up late by whole passes (a slow phone whose passes
// take longer than 17 ms, a 30 Hz display) runs the passes it owes at once,
// so the game keeps its speed, and the host draws only the last of them.
// Late by more than a few passes (a hidden tab, a stalled page), the next
// pass counts from now: no burst of the passes that were missed.
//
// A game standing still (no frame shown, no sound started and no input for a
// few passes: a room view while the music plays) is woken only every third
// pass, which runs the three passes then due: the same passes, a third of
// the wake-ups. The player's input wakes it for the next pass at once, and
// it goes back to a wake-up per pass until it stands still again.
#pragma once

struct PassPacing {
    double dueMs = 0;  // when the last pass was due
    bool started = false;
    int stillPasses = 0;    // passes run since the game last stirred
    int passesPlanned = 1;  // passes the wake-up set for wakeUpMs is to run
    double wakeUpMs = 0;    // when the next wake-up is set for
};

constexpr double PacedPassMs = 17.0;
// A wake-up this much before a pass is due runs it: browsers cut a timer's
// delay to whole milliseconds, and their clock is coarse, so a timer fires a
// little early as often as not; waiting on for the rest would be a second
// wake-up for each pass.
constexpr double EarlyWakeUpMs = 1.0;
// The most passes a wake-up set for the next pass runs (68 ms of the game's
// time); one set for several passes on runs as many more.
constexpr int MostPassesAtOnce = 4;
// Passes without a frame, a sound or input after which the game stands still,
// and the passes of each wake-up while it does (34 ms at most between a
// change that no input caused and its frame).
constexpr int StillAfterPasses = 3;
constexpr int StillPassesPerWakeUp = 3;

// Called at every wake-up with its time: how many passes run now (0 to
// MostPassesAtOnce, or more when the wake-up was set for more).
constexpr int passesDue(PassPacing& pacing, double nowMs) {
    if (!pacing.started) {
        pacing.started = true;
        pacing.dueMs = nowMs;
        pacing.stillPasses = 1;
        return 1;
    }
    const double late = nowMs - pacing.dueMs + EarlyWakeUpMs;
    if (late < PacedPassMs) return 0;
    const int owed = static_cast<int>(late / PacedPassMs);
    if (owed > MostPassesAtOnce + pacing.passesPlanned - 1) {
        pacing.dueMs = nowMs;
        ++pacing.stillPasses;
        return 1;
    }
    pacing.dueMs += owed * PacedPassMs;
    pacing.stillPasses += owed;
    return owed;
}

// Called after the passes of a wake-up: when the next one is due, a pass on
// (three while the game stands still).
constexpr double nextWakeUpMs(PassPacing& pacing) {
    pacing.passesPlanned = pacing.stillPasses >= StillAfterPasses ? StillPassesPerWakeUp : 1;
    pacing.wakeUpMs = pacing.dueMs + pacing.passesPlanned * PacedPassMs;
    return pacing.wakeUpMs;
}

// The game stirred: a frame shown, a sound started, the player's input. True
// when the wake-up set comes later than the next pass, which then is
// wakeUpMs: the host sets its timer again, for then.
constexpr bool gameStirred(PassPacing& pacing) {
    pacing.stillPasses = 0;
    const double next = pacing.dueMs + PacedPassMs;
    if (!pacing.started || pacing.wakeUpMs <= next) return false;
    pacing.wakeUpMs = next;
    return true;
}
