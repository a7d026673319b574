// The browser's pass pacing: the same game speed on any display, and no
// burst of passes after a hidden tab comes back.
#include "platform/pass_pacing.h"

#include <gtest/gtest.h>

namespace {

// Passes run by frames every `frameMs` from `fromMs` until `untilMs`.
int passesOver(PassPacing& pacing, double frameMs, double fromMs, double untilMs) {
    int passes = 0;
    for (double t = fromMs; t < untilMs; t += frameMs) passes += passDue(pacing, t) ? 1 : 0;
    return passes;
}

TEST(PassPacing, TenSecondsRunTheSamePassesOnSixtyToHundredFortyFourHertz) {
    // 10 s at one pass per 17 ms is 588 passes; a display faster than a pass
    // never runs more, and a 60 Hz one does not fall to every other frame.
    for (double hz : {60.0, 120.0, 144.0, 240.0}) {
        PassPacing pacing;
        int passes = passesOver(pacing, 1000.0 / hz, 0, 10000);
        EXPECT_GE(passes, 586) << hz << " Hz";
        EXPECT_LE(passes, 589) << hz << " Hz";
    }
    // A 30 Hz display cannot show more than its frames: one pass each.
    PassPacing slow;
    EXPECT_EQ(passesOver(slow, 1000.0 / 30, 0, 10000), 300);
}

TEST(PassPacing, AHiddenTabResumesWithOnePassAndNoBurst) {
    PassPacing pacing;
    passesOver(pacing, 1000.0 / 60, 0, 1000);
    // Five seconds without frames, then frames again: one pass at once, the
    // next 17 ms later, never the ~290 missed ones.
    EXPECT_TRUE(passDue(pacing, 6000));
    EXPECT_FALSE(passDue(pacing, 6008));
    EXPECT_FALSE(passDue(pacing, 6016));
    EXPECT_TRUE(passDue(pacing, 6017));
    // Then about a second's worth of passes in the next second.
    EXPECT_NEAR(passesOver(pacing, 1000.0 / 60, 6017 + 1000.0 / 60, 7017), 58, 1);
}

TEST(PassPacing, AFrameLateByLessThanAPassKeepsTheSchedule) {
    PassPacing pacing;
    EXPECT_TRUE(passDue(pacing, 0));
    EXPECT_TRUE(passDue(pacing, 30));   // due at 17, 13 ms late
    EXPECT_TRUE(passDue(pacing, 34));   // due at 34: catches up by one
    EXPECT_FALSE(passDue(pacing, 50));  // due at 51
    EXPECT_TRUE(passDue(pacing, 51));
}

TEST(PassPacing, AFrameLateByAPassOrMoreStartsTheScheduleAfresh) {
    PassPacing pacing;
    EXPECT_TRUE(passDue(pacing, 0));
    EXPECT_TRUE(passDue(pacing, 57));   // due at 17, 40 ms late: the next is due at 74
    EXPECT_FALSE(passDue(pacing, 60));  // no pass to make up for the late one
    EXPECT_FALSE(passDue(pacing, 73));
    EXPECT_TRUE(passDue(pacing, 74));
}

}  // namespace
