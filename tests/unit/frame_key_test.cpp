// The frame key: a pass that skips drawing because its key is unchanged
// shows exactly the frame it would have drawn. Whole scenarios are played
// twice, skipping and drawing every pass, and the frames compared pass by
// pass.
#include "shell/frame_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fields.h"
#include "platform/headless.h"
#include "runner.h"
#include "script.h"
#include "shell/shell_state.h"

namespace {

struct Played {
    std::vector<std::uint64_t> frames;  // the presented frame's digest after every pass
    int failed = 0;
    std::string report;
};

Played play(const std::string& scriptName, bool drawEveryPass) {
    std::ifstream file(std::string(ESCAPE_SOURCE_DIR) + "/tests/scenarios/" + scriptName);
    Script script = parseScript(std::string{std::istreambuf_iterator<char>(file), {}});
    Replay replay;
    for (Command& c : script.commands)
        if (c.kind != CommandKind::Shot) replay.commands.push_back(std::move(c));
    std::ostringstream report;
    replay.out = &report;
    Played played;
    bool loaded = false;  // the first call comes after loading, before any pass
    selectHeadlessHost([&] {
        if (loaded) played.frames.push_back(presentedFrameDigest());
        loaded = true;
        return replayBetweenPasses(replay);
    });
    drawUnchangedFrames = drawEveryPass;
    observeStartedSounds(noteStartedSound);
    runGame();
    observeStartedSounds({});
    // Back to the unit tests' own set-up (tests/unit/main.cpp).
    drawUnchangedFrames = false;
    selectHeadlessHost([] { return 0; });
    initPlatform();
    played.failed = replay.failed + (script.error ? 1 : 0);
    played.report = report.str();
    return played;
}

TEST(FrameKey, SkippedPassesShowTheFrameTheyWouldHaveDrawn) {
    for (const char* name : {"walkthrough.txt", "scene_cycle.txt", "inventory_and_strips.txt"}) {
        Played skipping = play(name, false);
        Played drawing = play(name, true);
        EXPECT_EQ(skipping.failed, 0) << name << "\n" << skipping.report;
        EXPECT_EQ(drawing.failed, 0) << name << "\n" << drawing.report;
        ASSERT_EQ(skipping.frames.size(), drawing.frames.size()) << name;
        ASSERT_GT(skipping.frames.size(), 100u) << name;
        for (std::size_t pass = 0; pass < drawing.frames.size(); ++pass)
            ASSERT_EQ(skipping.frames[pass], drawing.frames[pass]) << name << ", pass " << pass + 1;
    }
}

}  // namespace
