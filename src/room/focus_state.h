// The keyboard's and the gamepad's focus, the reveal of everything that
// answers, and the press a key makes in place of the mouse. Written only by
// interactions/focus.cpp; read by the frame loop (the press, the frame key)
// and the drawings.
#pragma once

#include <cstdint>

#include "room/layout.h"

// Passes a reveal by the gamepad's Y or a long touch lasts: about 2 s.
constexpr std::int32_t RevealPasses = 118;

struct FocusState {
    bool shown = false;         // the ring shows: a key brought it, the mouse has not moved since
    std::int32_t kind = 0;      // what has the focus: a TargetKind (interactions/targets.h), 0 none
    std::int32_t index = -1;    // ...its index
    std::int32_t view = 0;      // ...and the view it was found on
    Rect area = Rect::empty();  // where the ring goes round
    Rect orArea = Rect::empty();    // ...and its second piece, if any
    Point aim{0, 0};                // where Enter presses it
    bool revealHeld = false;        // Space is held: everything that answers shows
    std::int32_t revealPasses = 0;  // passes the reveal still shows after Y or a long touch
    std::int32_t pressPasses = 0;   // 2: a key presses at pressAt this pass, 1: lets go, 0: none
    Point pressAt{0, 0};
    std::int32_t titleChoice = 0;  // on the title: 0 start or continue, 1 start over
};

extern FocusState focus;
