// The combinations of the two dial locks. The picture generator reads this
// header too, so the clues drawn in the rooms always match the locks.
#pragma once

#include <array>
#include <string_view>

// The number memo reads "5736"; the red memo says 逆 (reverse): read
// backwards, the memo's last digit sets the leftmost dial.
constexpr std::array<int, 4> DigitCombination{6, 3, 7, 5};
constexpr std::string_view NumberMemoDigits = "5736";

// The kana dials, position 0 to 9.
constexpr std::array<std::string_view, 10> kanaSymbols{"あ", "か", "た", "な", "は",
                                                       "ふ", "ま", "や", "ら", "わ"};

// や ま か わ, "mountain and river": four toy letter blocks on the sill of the
// bedroom window, whose view is a mountain and a river, spell it dial by dial.
constexpr std::array<int, 4> KanaCombination{7, 6, 1, 9};
