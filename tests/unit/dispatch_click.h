// One click of the play scene, for the tests of the click dispatch: a press
// at (x, y) after a pass with the button up, handed to dispatchClick.
#pragma once

#include "interactions/dispatch.h"
#include "room/frame_input.h"

inline void clickAt(int x, int y) {
    input.prevButtons = 0;
    input.curButtons = 1;
    input.mouseX = x;
    input.mouseY = y;
    dispatchClick();
}
