// The browser's pass pacing: the same game speed on any display and on a
// phone too slow for a pass every 17 ms, and no burst of passes after a
// hidden tab comes back.
#include "platform/pass_pacing.h"

#include <gtest/gtest.h>

namespace {

// Passes run by wake-ups every `frameMs` from `fromMs` until `untilMs`.
int passesOver(PassPacing& pacing, double frameMs, double fromMs, double untilMs) {
    int passes = 0;
    for (double t = fromMs; t < untilMs; t += frameMs) passes += passesDue(pacing, t);
    return passes;
}

TEST(PassPacing, TenSecondsRunTheSamePassesWhateverTheWakeUps) {
    // 10 s at one pass per 17 ms is 588 passes: a display faster than a pass
    // never runs more, a 60 Hz one does not fall to every other frame, and
    // wake-ups slower than a pass (a 30 Hz display, a phone whose pass takes
    // 40 or 60 ms) run the passes they owe.
    for (double frameMs : {1000.0 / 240, 1000.0 / 144, 1000.0 / 120, 1000.0 / 60, 1000.0 / 30,
                           40.0, 60.0}) {
        PassPacing pacing;
        int passes = passesOver(pacing, frameMs, 0, 10000);
        EXPECT_GE(passes, 585) << frameMs << " ms";
        EXPECT_LE(passes, 589) << frameMs << " ms";
    }
}

TEST(PassPacing, ALateWakeUpRunsThePassesItOwesAtOnce) {
    struct Case {
        double atMs;
        int passes;
    };
    PassPacing pacing;
    // The first wake-up runs a pass; then passes are due at 17, 34, 51, ...
    for (Case c : {Case{0, 1}, {16, 0}, {30, 1}, {34, 1}, {50, 0}, {51, 1},
                   {125, 4},    // due at 68, 85, 102 and 119
                   {135, 0},    // the next is due at 136
                   {180, 3}}) {  // 136, 153 and 170
        EXPECT_EQ(passesDue(pacing, c.atMs), c.passes) << "at " << c.atMs << " ms";
    }
}

TEST(PassPacing, AHiddenTabResumesWithOnePassAndNoBurst) {
    PassPacing pacing;
    passesOver(pacing, 1000.0 / 60, 0, 1000);
    // Five seconds without wake-ups, then wake-ups again: one pass at once,
    // the next 17 ms later, never the ~290 missed ones.
    EXPECT_EQ(passesDue(pacing, 6000), 1);
    EXPECT_EQ(passesDue(pacing, 6008), 0);
    EXPECT_EQ(passesDue(pacing, 6016), 0);
    EXPECT_EQ(passesDue(pacing, 6017), 1);
    // Then about a second's worth of passes in the next second.
    EXPECT_NEAR(passesOver(pacing, 1000.0 / 60, 6017 + 1000.0 / 60, 7017), 58, 1);
    // Five passes owed is more than a catch-up: the schedule starts afresh.
    const double last = 7017 + 1000.0 / 60 * 59;
    PassPacing again;
    passesDue(again, last);
    EXPECT_EQ(passesDue(again, last + 5 * 17 + 1), 1);
}

}  // namespace
