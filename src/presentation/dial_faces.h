// The faces of the two dial locks: a lock view has no picture while it is
// unsolved, and the picture table names these instead.
#pragma once

#include "room/rect.h"

// The digit lock, solved or not: the dials keep showing their numbers.
void drawDigitLock();
// The unsolved kana lock (opened, it is a picture).
void drawKanaLock();

// One wheel of a lock, blank, exactly over its dial's cell: a white drum
// shaded and ribbed where it turns away at the top and bottom, framed in
// grey. The faces draw the dial's symbol over it.
void drawDialWheel(const Rect& cell);
