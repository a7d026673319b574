// The faces of the two dial locks: a lock view has no picture while it is
// unsolved, and the picture table names these instead.
#pragma once

// The digit lock, solved or not: the dials keep showing their numbers.
void drawDigitLock();
// The unsolved kana lock (opened, it is a picture).
void drawKanaLock();
