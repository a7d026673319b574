// What a click does on each view and on each item's close-up: the click
// dispatch runs viewRules[currentView] or itemRules[closeUpItem] with
// runRules. One row per view and per item, in index order.
#pragma once

#include <array>

#include "interactions/dial_locks.h"
#include "interactions/items.h"
#include "interactions/room_one.h"
#include "interactions/room_two.h"
#include "interactions/rules.h"

// clang-format off
inline constexpr std::array viewRules{
    // Room one: the walls 0 to 3 and the close views 4 to 23.
    /*  0 */ RuleSet{room_one::view0},
    /*  1 */ RuleSet{room_one::view1},
    /*  2 */ RuleSet{room_one::view2},
    /*  3 */ RuleSet{room_one::view3},
    /*  4 */ RuleSet{room_one::view4},
    /*  5 */ RuleSet{room_one::view5},
    /*  6 */ RuleSet{room_one::view6},
    /*  7 */ RuleSet{room_one::view7},
    /*  8 */ RuleSet{digitLock},
    /*  9 */ RuleSet{room_one::view9},
    /* 10 */ RuleSet{room_one::view10},
    /* 11 */ RuleSet{room_one::view11},
    /* 12 */ RuleSet{room_one::view12},
    /* 13 */ RuleSet{room_one::view13},
    /* 14 */ RuleSet{room_one::view14},
    /* 15 */ RuleSet{room_one::view15},
    /* 16 */ RuleSet{room_one::view16},
    /* 17 */ RuleSet{room_one::view17},
    /* 18 */ RuleSet{room_one::view18},
    /* 19 */ RuleSet{room_one::view19},
    /* 20 */ RuleSet{room_one::view20},
    /* 21 */ RuleSet{room_one::view21},
    /* 22 */ RuleSet{room_one::view22},
    /* 23 */ RuleSet{kanaLock},
    // Room two: the walls 24 to 27 and the close views 28 to 40.
    /* 24 */ RuleSet{room_two::view24},
    /* 25 */ RuleSet{room_two::view25},
    /* 26 */ RuleSet{room_two::view26},
    /* 27 */ RuleSet{room_two::view27},
    /* 28 */ RuleSet{room_two::view28},
    /* 29 */ RuleSet{room_two::view29},
    /* 30 */ RuleSet{room_two::view30},
    /* 31 */ RuleSet{room_two::view31},
    /* 32 */ RuleSet{room_two::view32},
    /* 33 */ RuleSet{room_two::view33},
    /* 34 */ RuleSet{room_two::view34},
    /* 35 */ RuleSet{room_two::view35},
    /* 36 */ RuleSet{room_two::view36},
    /* 37 */ RuleSet{room_two::view37},
    /* 38 */ RuleSet{room_two::view38},
    /* 39 */ RuleSet{room_two::view39},
    /* 40 */ RuleSet{room_two::view40},
};
static_assert(viewRules.size() == ViewCount);

// In inventory order.
inline constexpr std::array itemRules{
    /*  0 */ RuleSet{items::capsule},
    /*  1 */ RuleSet{items::key},
    /*  2 */ RuleSet{items::dye},
    /*  3 */ RuleSet{items::banknote},
    /*  4 */ RuleSet{items::greenKey},
    /*  5 */ RuleSet{items::scissors},
    /*  6 */ RuleSet{items::hammer},
    /*  7 */ RuleSet{items::pliers},
    /*  8 */ RuleSet{items::cup},
    /*  9 */ RuleSet{items::pencil},
    /* 10 */ RuleSet{items::wire},
    /* 11 */ RuleSet{items::battery},
    /* 12 */ RuleSet{items::numberMemo},
    /* 13 */ RuleSet{items::redMemo},
    /* 14 */ RuleSet{items::picture},
};
static_assert(itemRules.size() == ItemCount);
// clang-format on
