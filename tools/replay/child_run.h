// Windows has no fork: the run before a restart goes in a new escape-replay
// process instead, started with a hidden option that tells it where in the
// script to begin and where to send its counts back. The POSIX build forks
// (main.cpp) and never starts a child run.
#pragma once

#include <string>

#include "runner.h"

// The hidden option, followed by FIRST PASSED FAILED HANDLE; only Windows
// knows it.
bool isChildRunOption(const std::string& arg);

// Runs the game from commands[replay.next] to the next restart in a new
// process of this program, with the script at `scriptPath` (absolute) and the
// counts so far; takes back its counts. False when the child's game did not
// start or the child failed.
bool runInChildProcess(Replay& replay, const std::string& scriptPath);

// In the child: the counts go to the parent through `handle` (the number on
// the command line); false when they could not be sent.
bool sendCounts(const std::string& handle, int gameExit, int passed, int failed);
