// The mouse buttons as the game samples them, once a pass, from the presses
// and releases the window reported in between, in their order. Every press
// becomes one press edge, with a pass showing the button released between
// two presses, even when several presses and releases fell inside one pass:
// the game sees them one pass after another. A button held across passes is
// one press. Pure bookkeeping, so that the rules are tested without a window.
#pragma once

#include <deque>

#include "platform/letterbox.h"

struct ButtonSample {
    int buttons;       // held as the game sees them: bit 0 left, bit 1 right, bit 2 middle
    bool fromEvent;    // the sample replays a reported press or release...
    PixelPoint where;  // ...made here (window coordinates); else the pointer is live
    bool touch;        // the reported press or release was a finger's tap
};

struct ButtonQueue {
    std::deque<ButtonSample> pending;  // changes not yet shown to the game, oldest first
    int held = 0;                      // the buttons held after the last reported change
    int shown = 0;                     // the buttons the last sample showed
};

// A press (`pressed`) or release of `button` (a game bit) at `where`, made
// by a finger's tap when `touch`.
void recordButton(ButtonQueue& queue, int button, bool pressed, PixelPoint where,
                  bool touch = false);

// What the game sees in this pass: the oldest change not yet shown that
// differs from what it saw last, or, once all were shown, the buttons held.
ButtonSample takeButtonSample(ButtonQueue& queue);
