// A gamepad's stick as presses: pushed past half way it is one press that
// way, and it has to come back near the middle (below a quarter) before the
// same way counts again, so that a stick held over, or trembling at the
// threshold, moves the focus once. Pure, so that the window host's stick is
// tested without a pad.
#pragma once

// The range SDL reports an axis in: -32768..32767.
constexpr int StickPushAt = 16384;    // half way: a push
constexpr int StickReleaseAt = 8192;  // a quarter: back near the middle

// One axis of a stick.
struct StickAxis {
    int pushed = 0;  // -1 or 1 while pushed that way, 0 while near the middle
};

// The axis now reads `value`: -1 or 1 for a new push that way, else 0. A
// stick flung straight across from one side to the other is a new push.
int moveStickAxis(StickAxis& axis, int value);
