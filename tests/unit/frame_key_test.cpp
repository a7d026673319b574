// The frame key: a pass that skips drawing because its key is unchanged
// shows exactly the frame it would have drawn. Whole scenarios are played
// drawing every pass; every pass whose key did not change must have drawn
// the very frame of the pass before it (and so, pass by pass, the frame a
// skipping game still shows).
#include "shell/frame_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fields.h"
#include "platform/headless.h"
#include "runner.h"
#include "scenario_replay.h"
#include "shell/shell_state.h"

namespace {

struct Played {
    std::vector<std::uint64_t> frames;  // the presented frame's digest after every pass
    std::vector<bool> unchanged;        // whether the pass's frame key was the one before
    int failed = 0;
    std::string report;
};

// Plays a scenario; `drawnEvery` 1 draws every pass whatever its key, n > 1
// draws only every n-th pass, the others being catch-up passes.
Played play(const std::string& scriptName, int drawnEvery = 1) {
    std::ostringstream report;
    Replay replay = scenarioReplay(scriptName, report);
    Played played;
    bool loaded = false;  // the first call comes after loading, before any pass
    selectHeadlessHost([&] {
        if (loaded) {
            played.frames.push_back(presentedFrameDigest());
            played.unchanged.push_back(lastKeyUnchanged);
        }
        loaded = true;
        catchUpPass = (played.frames.size() + 1) % drawnEvery != 0;  // the coming pass
        return replayBetweenPasses(replay);
    });
    drawUnchangedFrames = drawnEvery == 1;
    observeStartedSounds(noteStartedSound);
    runGame();
    observeStartedSounds({});
    // Back to the unit tests' own set-up (tests/unit/main.cpp).
    drawUnchangedFrames = catchUpPass = false;
    selectHeadlessHost([] { return 0; });
    initPlatform();
    played.failed = replay.failed;
    played.report = report.str();
    return played;
}

TEST(FrameKey, SkippedPassesShowTheFrameTheyWouldHaveDrawn) {
    std::size_t passes = 0, skippable = 0;
    for (const char* name : {"walkthrough.txt", "scene_cycle.txt", "inventory_and_strips.txt"}) {
        Played played = play(name);
        passes += played.frames.size();
        EXPECT_EQ(played.failed, 0) << name << "\n" << played.report;
        ASSERT_GT(played.frames.size(), 100u) << name;
        for (std::size_t pass = 1; pass < played.frames.size(); ++pass) {
            if (!played.unchanged[pass]) continue;
            ++skippable;
            ASSERT_EQ(played.frames[pass], played.frames[pass - 1])
                << name << ", pass " << pass + 1;
        }
    }
    // Most passes of play are still ones: the key must find them.
    EXPECT_GT(skippable, passes / 2);
}

// A host too slow for a pass every 17 ms runs the passes it owes at once and
// draws only the last: the game plays the same, and each frame it draws is
// the one that pass would have drawn had every pass been drawn.
TEST(FrameKey, ACatchUpPassDrawsNothingAndTheNextDrawnOneShowsItAll) {
    for (const char* name : {"walkthrough.txt", "scene_cycle.txt"}) {
        const Played every = play(name);
        for (int drawnEvery : {2, 3}) {
            // (The scripts' own checks of pixels may look at a frame not yet
            // drawn, so only the frames are compared here.)
            const Played some = play(name, drawnEvery);
            ASSERT_EQ(some.frames.size(), every.frames.size()) << name;
            std::size_t behind = 0;  // catch-up passes still showing an older frame
            for (std::size_t pass = 0; pass < some.frames.size(); ++pass) {
                if ((pass + 1) % drawnEvery != 0) {
                    behind += some.frames[pass] != every.frames[pass];
                    continue;
                }
                ASSERT_EQ(some.frames[pass], every.frames[pass])
                    << name << ", one pass in " << drawnEvery << " drawn, pass " << pass + 1;
            }
            EXPECT_GT(behind, 0u) << name << ": the catch-up passes drew";
        }
    }
}

}  // namespace
