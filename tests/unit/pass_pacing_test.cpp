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
    for (double frameMs :
         {1000.0 / 240, 1000.0 / 144, 1000.0 / 120, 1000.0 / 60, 1000.0 / 30, 40.0, 60.0}) {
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
    for (Case c : {Case{0, 1},
                   {15, 0},
                   {30, 1},
                   {34, 1},
                   {49, 0},
                   {50, 1},      // a timer a millisecond early: the pass due at 51
                   {125, 4},     // due at 68, 85, 102 and 119
                   {134, 0},     // the next is due at 136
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
    EXPECT_EQ(passesDue(pacing, 6015), 0);
    EXPECT_EQ(passesDue(pacing, 6017), 1);
    // Then about a second's worth of passes in the next second.
    EXPECT_NEAR(passesOver(pacing, 1000.0 / 60, 6017 + 1000.0 / 60, 7017), 58, 1);
    // Five passes owed is more than a catch-up: the schedule starts afresh.
    const double last = 7017 + 1000.0 / 60 * 59;
    PassPacing again;
    passesDue(again, last);
    EXPECT_EQ(passesDue(again, last + 5 * 17 + 1), 1);
}

// The browser's host: wakes when nextWakeUpMs says, `lateMs` after it (a
// negative lateness: the delay cut to whole milliseconds), and stirs the game
// every `stirEvery` passes (0: never), as a fade's frames or the pointer's
// moves do. Answers the passes and the wake-ups of ten seconds.
struct Woken {
    int passes = 0;
    int wakeUps = 0;
};
Woken tenSeconds(double lateMs, int stirEvery) {
    PassPacing pacing;
    Woken run;
    for (double t = 0; t < 10000 && run.wakeUps < 2000; t = nextWakeUpMs(pacing) + lateMs) {
        const int due = passesDue(pacing, t);
        for (int pass = 0; pass < due; ++pass)
            if (stirEvery && (run.passes + pass) % stirEvery == 0) gameStirred(pacing);
        run.passes += due;
        ++run.wakeUps;
    }
    return run;
}

TEST(PassPacing, AStillGameIsWokenEveryThirdPassForTheSamePasses) {
    struct Case {
        double lateMs;
        int stirEvery;
        int wakeUps;  // about
    };
    for (Case c : {Case{0, 0, 197},
                   {-0.9, 0, 197},
                   {3, 0, 197},
                   {14, 0, 197},
                   // Stirred each pass (a fade) or every few (the pointer
                   // moving over a still room): a wake-up per pass.
                   {0, 1, 589},
                   {-0.9, 1, 589},
                   {0, 3, 589},
                   // Every ninth pass: two passes alone, then still again.
                   {0, 9, 327}}) {
        const Woken run = tenSeconds(c.lateMs, c.stirEvery);
        EXPECT_GE(run.passes, 585) << c.lateMs << " ms late, stirred every " << c.stirEvery;
        EXPECT_LE(run.passes, 589) << c.lateMs << " ms late, stirred every " << c.stirEvery;
        EXPECT_NEAR(run.wakeUps, c.wakeUps, 3)
            << c.lateMs << " ms late, stirred every " << c.stirEvery;
    }
}

TEST(PassPacing, InputWakesAStillGameForItsNextPass) {
    // What the host does, in order, and what the pacing answers: a wake-up
    // (the passes it runs, the game stirred while they run or not, and when
    // the next wake-up is set for), or the game stirred between wake-ups
    // (whether the wake-up set must come sooner, and when it is then).
    enum class Step { WakeUp, Stir };
    struct Case {
        Step step;
        double atMs;
        int passes;  // of a wake-up
        bool stirs;  // a wake-up's passes stir the game; a stir comes sooner
        double nextMs;
    };
    PassPacing pacing;
    constexpr Step W = Step::WakeUp;
    constexpr Step S = Step::Stir;
    for (Case c : {Case{W, 0, 1, false, 17},
                   {W, 17, 1, false, 34},
                   {W, 34, 1, false, 85},   // three passes without a stir: still
                   {W, 85, 3, false, 136},  // 51, 68 and 85
                   {S, 100, 0, true, 102},  // a click: the pass due at 102 takes it
                   {W, 102, 1, false, 119},
                   {W, 119, 1, false, 136},
                   {S, 125, 0, false, 136},  // the pointer moves: the next pass is set already
                   {W, 136, 1, false, 153},
                   {W, 153, 1, false, 170},
                   {W, 170, 1, false, 221},
                   // Woken for three passes and late by three more: up to four
                   // passes more than a wake-up for the next pass would run...
                   {W, 221 + 3 * 17 + 2, 6, false, 323},  // 187 to 272
                   // ...and more than that starts afresh.
                   {W, 323 + 4 * 17 + 1, 1, false, 443},
                   // A frame shown by one of the passes: a wake-up per pass again.
                   {W, 443, 3, true, 460},
                   {W, 460, 1, false, 477}}) {
        if (c.step == Step::WakeUp) {
            EXPECT_EQ(passesDue(pacing, c.atMs), c.passes) << "at " << c.atMs << " ms";
            if (c.stirs) EXPECT_FALSE(gameStirred(pacing)) << "at " << c.atMs << " ms";
            EXPECT_EQ(nextWakeUpMs(pacing), c.nextMs) << "at " << c.atMs << " ms";
        } else {
            EXPECT_EQ(gameStirred(pacing), c.stirs) << "at " << c.atMs << " ms";
            EXPECT_EQ(pacing.wakeUpMs, c.nextMs) << "at " << c.atMs << " ms";
        }
    }
}

}  // namespace
