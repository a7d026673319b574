// The digit lock of view 8 and the kana lock of view 23: each view's rules
// are one row that sends every click to the lock. Their faces are drawn by
// presentation/dial_faces.h.
#pragma once

#include <array>

#include "interactions/rules.h"

void clickDigitLock();
void clickKanaLock();

inline constexpr std::array digitLock{
    Rule{Always, Anywhere, clickDigitLock, {"ダイヤル", "Dials"}}};
inline constexpr std::array kanaLock{Rule{Always, Anywhere, clickKanaLock, {"ダイヤル", "Dials"}}};
