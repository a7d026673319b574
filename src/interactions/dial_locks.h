// The digit lock of view 8 and the kana lock of view 23: each view's rules
// are one row that sends every click to the lock. Their faces are drawn by
// presentation/dial_faces.h.
#pragma once

#include <array>

#include "interactions/rules.h"
#include "interactions/target_names.h"

void clickDigitLock();
void clickKanaLock();
// A key sets dial `dial` (0 to 3) of the lock on `lock` straight to
// `value` (a digit key, or a step back): counted as a click, and the lock
// tests its combination as after a click. The opened digit lock answers as
// to a click; the opened kana lock's dials no longer turn.
void setLockDial(View lock, int dial, int value);

inline constexpr std::array digitLock{Rule{Always, Anywhere, clickDigitLock, names::Dials}};
inline constexpr std::array kanaLock{Rule{Always, Anywhere, clickKanaLock, names::Dials}};
