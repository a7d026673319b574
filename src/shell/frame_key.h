// The frame key: everything that decides the picture of a pass, gathered in
// a few hundred bytes. A pass whose key equals that of the frame last drawn
// would draw the very same pixels, so the frame loop skips composing,
// comparing and presenting it: a still room costs next to nothing.
#pragma once

#include <string>

#include "shell/scenes.h"

// The key of the frame the current pass would draw of `drawn` (the scene
// read at the start of the pass), from the state after the pass's update.
std::string frameKey(Scene drawn);

// True when this pass must draw its frame: its key differs from the last
// drawn frame's, or nothing was drawn since forgetDrawnFrame. Remembers the
// key. Always true while drawUnchangedFrames is set; always false in a
// catch-up pass.
bool frameNeedsDrawing(Scene drawn);

// The next pass draws whatever its key (called once loading is done: the
// loading line is no frame of the game).
void forgetDrawnFrame();

// Set by a host for a pass that it runs to catch up (the browser on a phone
// too slow for a pass every 17 ms runs the passes it owes at once and draws
// only the last): such a pass moves the game on and draws nothing, and the
// next drawn pass draws whatever changed meanwhile.
extern bool catchUpPass;

// When set, every pass draws its frame even when its key is unchanged: the
// tests check that such a pass draws the very frame before it.
extern bool drawUnchangedFrames;
// Whether the last frameNeedsDrawing found the key of the frame last drawn
// (also while drawUnchangedFrames is set).
extern bool lastKeyUnchanged;
