// The frame loop: start-up, the loading line, then one pass per frame until
// the window is closed.
#pragma once

#include <cstdint>

// The game's entry: start-up, the loop, shut-down. Returns the exit code:
// -1 when the platform cannot start, 0 after the window was closed.
int runGame();
// Shows the loading line, loads everything, then runs passes until the
// window is closed.
void runMainLoop();
// Whether the title's "Click to Start!" shows at this frameCounter.
bool titlePromptVisible(std::uint32_t frameCounter);
