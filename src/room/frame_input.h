// The input of one pass: the pointer and the button masks, sampled by the
// frame loop at the start of every pass and read by the scenes, the click
// dispatch and the rules.
#pragma once

#include <cstdint>

struct FrameInput {
    std::int32_t mouseX;  // pointer in window pixels, sampled once a pass
    std::int32_t mouseY;
    std::int32_t prevButtons;  // button masks, bit 0 the left button
    std::int32_t curButtons;
    // How far a press may miss an edge strip and still count as it: a
    // finger's width on a touch screen, 0 for the mouse and the keys.
    std::int32_t tolerance;
};

extern FrameInput input;

enum class ClickEdge : std::int32_t { Idle = 0, Pressed = 1, Released = 2, HeldDown = 3 };

// The left button between the previous pass and this one.
ClickEdge clickEdge();
