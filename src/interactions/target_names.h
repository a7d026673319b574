// The short names shown when the keyboard's or the gamepad's focus lands on
// something that is not a view's rule (those name themselves in their row,
// interactions/rules.h): the strips, the lock dials, the close-up window's
// close box, the items in the bar and the hint sign.
#pragma once

#include <array>

#include "room/game_state.h"
#include "room/language.h"

// In the order of stripsOf: up, back, left, right.
inline constexpr std::array<Bilingual, 4> stripNames{{
    {"上へ", "Up"},
    {"もどる", "Back"},
    {"左へ", "Turn left"},
    {"右へ", "Turn right"},
}};

inline constexpr std::array<Bilingual, 4> dialNames{{
    {"ダイヤル１", "Dial 1"},
    {"ダイヤル２", "Dial 2"},
    {"ダイヤル３", "Dial 3"},
    {"ダイヤル４", "Dial 4"},
}};

// Indexed by item, in the bar's order.
inline constexpr auto itemNames = std::to_array<Bilingual>({
    {"ガチャポン", "Capsule"},      // 0 Capsule
    {"鍵", "Key"},                  // 1 Key
    {"着色液", "Dye"},              // 2 Dye
    {"お札", "Banknote"},           // 3 Banknote
    {"緑の鍵", "Green key"},        // 4 GreenKey
    {"はさみ", "Scissors"},         // 5 Scissors
    {"かなづち", "Hammer"},         // 6 Hammer
    {"ペンチ", "Pliers"},           // 7 Pliers
    {"コップ", "Cup"},              // 8 Cup
    {"えんぴつ", "Pencil"},         // 9 Pencil
    {"針金", "Wire"},               // 10 Wire
    {"電池", "Battery"},            // 11 Battery
    {"数字のメモ", "Number memo"},  // 12 NumberMemo
    {"赤いメモ", "Red memo"},       // 13 RedMemo
    {"絵", "Picture"},              // 14 Picture
});
static_assert(itemNames.size() == ItemCount, "itemNames: one row per item");

namespace names {
inline constexpr Bilingual Dye{"着色液", "Dye"};
inline constexpr Bilingual Close{"とじる", "Close"};
inline constexpr Bilingual Hint{"ヒント", "Hint"};
}  // namespace names
