// Runs a parsed script against the game between its passes: each call of
// replayBetweenPasses executes commands until one needs passes to run.
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <vector>

#include "script.h"

struct Replay {
    std::vector<Command> commands;
    std::filesystem::path shotsFolder;
    std::ostream* out = nullptr;  // where failed expectations are reported
    // --answers: before each click of the play scene, what answers and what
    // the click reaches (tools/keys_from_clicks.py reads it)
    std::ostream* answers = nullptr;

    std::size_t next = 0;         // the command running or to run
    bool running = false;         // commands[next] waits for the pass that just ran
    bool finished = false;        // close, restart or the script's end was reached
    std::int64_t passesDone = 0;  // passes run by commands[next] so far
    int mouseX = 0;
    int mouseY = 0;
    int buttons = 0;

    int passed = 0;
    int failed = 0;
};

// The headless host's BetweenPasses: 0 to let a pass run, -1 to close.
int replayBetweenPasses(Replay& replay);
