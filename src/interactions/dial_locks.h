// The digit lock of view 8 and the kana lock of view 23: their click handlers
// and their drawings (a lock view has no picture while it is unsolved).
#pragma once

void clickDigitLock();
void clickKanaLock();
void drawDigitLock();
void drawKanaLock();
