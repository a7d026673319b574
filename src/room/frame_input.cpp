/*
 * Keeps the pass's sampled input and classifies the left button from bit 0 of the previous and
 * current masks, so an edge appears only when the two masks differ.
 */
#include "room/frame_input.h"

FrameInput input;

ClickEdge clickEdge() {
    const bool before = (input.prevButtons & 1) != 0;
    const bool now = (input.curButtons & 1) != 0;
    if (before) return now ? ClickEdge::HeldDown : ClickEdge::Released;
    return now ? ClickEdge::Pressed : ClickEdge::Idle;
}
