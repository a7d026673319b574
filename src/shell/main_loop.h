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
// The same steps for a host that calls the passes itself (the browser, from
// its timers): startGame opens the platform (-1 when it cannot),
// showLoadingLine and loadGame load, and each runGamePass runs one pass
// without waiting (-1 once the window has been closed, 0 otherwise). A host
// that fell behind runs the passes it owes at once, all but the last with
// `drawn` false: those move the game on and draw nothing.
int startGame();
void showLoadingLine();
void loadGame();
// The same start in short steps, for a host whose page must not be held
// long: startGameStep runs the next step of startGame (1 while steps
// remain, then as startGame); showLoadingLine is drawLoadingLine and a
// flipScreen; loadGame is loadAssets (loadAssetsStep, shell/assets.h) and
// then prepareTitle (the title reads the save, the player's input starts
// afresh).
int startGameStep();
void drawLoadingLine();
void prepareTitle();
int runGamePass(bool drawn = true);
// Whether the title's "Click to Start!" shows at this frameCounter.
bool titlePromptVisible(std::uint32_t frameCounter);
