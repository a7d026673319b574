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
    /*  0 DeskWall */ RuleSet{room_one::deskWall},
    /*  1 WindowWall */ RuleSet{room_one::windowWall},
    /*  2 BedWall */ RuleSet{room_one::bedWall},
    /*  3 CupboardWall */ RuleSet{room_one::cupboardWall},
    /*  4 Chest */ RuleSet{room_one::chest},
    /*  5 ChestTop */ RuleSet{room_one::chestTop},
    /*  6 Desk */ RuleSet{room_one::desk},
    /*  7 LockBox */ RuleSet{room_one::lockBox},
    /*  8 DigitLock */ RuleSet{digitLock},
    /*  9 UnderDesk */ RuleSet{room_one::underDesk},
    /* 10 Bed */ RuleSet{room_one::bed},
    /* 11 BedFoot */ RuleSet{room_one::bedFoot},
    /* 12 UnderBed */ RuleSet{room_one::underBed},
    /* 13 BehindBed */ RuleSet{room_one::behindBed},
    /* 14 Window */ RuleSet{room_one::window},
    /* 15 MouseHole */ RuleSet{room_one::mouseHole},
    /* 16 UpperCupboard */ RuleSet{room_one::upperCupboard},
    /* 17 LowerCupboard */ RuleSet{room_one::lowerCupboard},
    /* 18 MoneyTin */ RuleSet{room_one::moneyTin},
    /* 19 InnerDoor */ RuleSet{room_one::innerDoor},
    /* 20 Ceiling */ RuleSet{room_one::ceiling},
    /* 21 SoundMachine */ RuleSet{room_one::soundMachine},
    /* 22 KanaBox */ RuleSet{room_one::kanaBox},
    /* 23 KanaLock */ RuleSet{kanaLock},
    // Room two: the walls 24 to 27 and the close views 28 to 40.
    /* 24 KitchenWall */ RuleSet{room_two::kitchenWall},
    /* 25 BedroomDoorWall */ RuleSet{room_two::bedroomDoorWall},
    /* 26 ToiletWall */ RuleSet{room_two::toiletWall},
    /* 27 EntranceWall */ RuleSet{room_two::entranceWall},
    /* 28 Stove */ RuleSet{room_two::stove},
    /* 29 RangeHood */ RuleSet{room_two::rangeHood},
    /* 30 Tap */ RuleSet{room_two::tap},
    /* 31 StoveCupboard */ RuleSet{room_two::stoveCupboard},
    /* 32 DishCabinet */ RuleSet{room_two::dishCabinet},
    /* 33 Toilet */ RuleSet{room_two::toilet},
    /* 34 ToiletShelf */ RuleSet{room_two::toiletShelf},
    /* 35 CisternLid */ RuleSet{room_two::cisternLid},
    /* 36 Shoes */ RuleSet{room_two::shoes},
    /* 37 ExitDoor */ RuleSet{room_two::exitDoor},
    /* 38 ShoeCabinet */ RuleSet{room_two::shoeCabinet},
    /* 39 ShoeDrawer */ RuleSet{room_two::shoeDrawer},
    /* 40 CabinetTop */ RuleSet{room_two::cabinetTop},
};
static_assert(viewRules.size() == ViewCount, "viewRules: one row per view");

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
static_assert(itemRules.size() == ItemCount, "itemRules: one row per item");
// clang-format on
