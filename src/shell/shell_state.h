// The frame loop's own state: the pass counter, the sampled mouse, the music
// rotation and the pacing clock.
#pragma once

#include <cstdint>

struct ShellState {
    std::uint32_t frameCounter;  // passes since loading; wraps to 0
    std::int32_t mouseX;         // pointer in window pixels, sampled once a pass
    std::int32_t mouseY;
    std::int32_t prevButtons;  // button masks, bit 0 the left button
    std::int32_t curButtons;
    std::int32_t currentBgm;  // music track last started, 0..6
    std::int32_t lastFrameMs;
    std::uint32_t randomState = 1;  // the music rotation's generator, never reseeded
};

extern ShellState shell;

// The game's entry: start-up, the loop, shut-down. Returns the exit code:
// -1 when the platform cannot start, 0 after the window was closed.
int runGame();
// Shows the loading line, loads everything, then runs passes until the
// window is closed.
void runMainLoop();
// The same steps for a host that calls the passes itself (the browser, from
// its animation frames): startGame opens the platform (-1 when it cannot),
// showLoadingLine and loadGame load, and each runGamePass runs one pass
// without waiting (-1 once the window has been closed, 0 otherwise).
int startGame();
void showLoadingLine();
void loadGame();
int runGamePass();
// The music rotation of one pass.
void updateMusic();
// The rotation's pseudo-random numbers (0..32767); the same sequence every run.
int nextRandom();
// Whether the title's "Click to Start!" shows at this frameCounter.
bool titlePromptVisible(std::uint32_t frameCounter);
