// The digit lock of view 8 and the kana lock of view 23: each view's rules
// are one row that sends every click to the lock, and their drawings (a lock
// view has no picture while it is unsolved).
#pragma once

#include <array>

#include "interactions/rules.h"

void clickDigitLock();
void clickKanaLock();
void drawDigitLock();
void drawKanaLock();

inline constexpr std::array digitLock{Rule{Always, Anywhere, clickDigitLock}};
inline constexpr std::array kanaLock{Rule{Always, Anywhere, clickKanaLock}};
