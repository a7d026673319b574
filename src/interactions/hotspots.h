// The rectangles where an item lies in its view: the rule that takes it tests
// this rectangle, and the picture test checks that the view's picture with
// and without the item differ only there.
#pragma once

#include "room/rect.h"

namespace hotspot {

constexpr Rect RedMemo{301, 487, 254, 360};     // view 4, the open drawer
constexpr Rect NumberMemo{305, 472, 210, 345};  // view 5, top of the chest
constexpr Rect PenStand{557, 655, 103, 255};    // view 6, the pencil in the cup
constexpr Rect Wire{317, 528, 309, 366};        // view 6
constexpr Rect Battery{232, 294, 145, 198};     // view 10, the bed's detail
constexpr Rect Key{175, 362, 129, 204};         // view 10, the pillow
constexpr Rect Capsule{279, 365, 252, 336};     // view 13, behind the bed
constexpr Rect Banknote{339, 501, 134, 280};    // view 18, the tin
constexpr Rect GreenKey{401, 478, 77, 125};     // view 20, the ceiling
constexpr Rect Dye{288, 448, 120, 283};         // view 23, the opened kana lock
constexpr Rect Scissors{290, 466, 196, 263};    // view 31, the cupboard's detail
constexpr Rect Pliers{311, 424, 203, 248};      // view 35, the cistern lid
constexpr Rect Hammer{294, 498, 233, 294};      // view 39, the shoe drawer
// The desk top on wall 0, where the pen stand is seen from afar.
constexpr Rect DeskTop{251, 535, 146, 256};

}  // namespace hotspot
