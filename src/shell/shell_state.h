// The shell's run-long state: the pass counter and the music rotation (the
// pacing clock is the platform's: sleepUntilNextPass keeps its own deadline).
// The input of each pass is room/frame_input.h.
#pragma once

#include <cstdint>

#include "shell/main_loop.h"  // runGame, for main.cpp

struct ShellState {
    std::uint32_t frameCounter;     // passes since loading; wraps to 0
    std::int32_t currentBgm;        // music track last started, 0..6
    std::uint32_t randomState = 1;  // the music rotation's generator, never reseeded
};

extern ShellState shell;

// The music rotation of one pass.
void updateMusic();
// Start values of the rotation: no track counts as playing, so the first
// pass picks one.
void resetMusic();
// The rotation's pseudo-random numbers (0..32767); the same sequence every run.
int nextRandom();
