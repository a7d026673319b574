// Room two, behind the door of view 19: the rules of the four walls 24 to 27
// and the close views 28 to 40, with the exit door of view 37 that ends the
// game. Each view's rules are tested top to bottom; the first that matches
// wins. The effects with branches are in room_two.cpp.
#pragma once

#include <array>

#include "interactions/hotspots.h"
#include "interactions/rules.h"

namespace room_two {

using enum ItemId;
using enum ItemState;

void greenLock();
void touchStove();
void runningWater();
Outcome openExitDoor();

inline constexpr std::array kitchenWall{
    Rule{Always, {60, 258, 62, 202}, GoTo<View::Stove>, {"コンロ", "Stove"}},
    Rule{Always, {524, 799, 7, 134}, GoTo<View::Tap>, {"蛇口", "Tap"}},
    Rule{Always, {21, 266, 222, 372}, GoTo<View::StoveCupboard>, {"コンロの下", "Stove cupboard"}},
    Rule{Always, {272, 529, 159, 372}, GoTo<View::DishCabinet>, {"食器棚", "Dish cabinet"}},
    Rule{Always, {562, 618, 186, 263}, Say<173>, {"タオル", "Towel"}},  // the towel
};

// The door back to room one.
inline constexpr std::array bedroomDoorWall{
    Rule{Always,
         {246, 482, 42, 389},
         GoTo<View::WindowWall>,
         {"部屋へもどる", "Back to the bedroom"}},
    Rule{Always, {116, 184, 90, 226}, Say<173>, {"タオル", "Towel"}},  // the towel
    Rule{Always, {591, 689, 65, 162}, Say<170>, {"時計", "Clock"}},    // the clock
};

// Opening the lock does not move the player; once open, its top band leads
// to view 34 and the rest to the toilet.
inline constexpr std::array toiletWall{
    Rule{Clear<&G::greenLockOpen>, {253, 526, 0, 400}, greenLock, {"緑の錠", "Green lock"}},
    Rule{Set<&G::greenLockOpen>, {253, 526, 0, 50}, GoTo<View::ToiletShelf>, {"棚", "Shelf"}},
    Rule{Set<&G::greenLockOpen>, {253, 526, 50, 400}, GoTo<View::Toilet>, {"トイレ", "Toilet"}},
    Rule{Always, {596, 686, 200, 342}, Say<174>, {"植木", "Potted plant"}},  // the potted plant
};

// The player enters room two here. The wide side areas turn to the same
// walls as the edge strips.
inline constexpr std::array entranceWall{
    Rule{Always, {498, 800, 187, 400}, GoTo<View::KitchenWall>, {"台所", "Kitchen"}},
    Rule{Always, {176, 465, 0, 317}, GoTo<View::ExitDoor>, {"出口", "Exit door"}},
    Rule{Always, {280, 370, 317, 361}, GoTo<View::Shoes>, {"くつ", "Shoes"}},
    Rule{Always, {0, 145, 0, 400}, GoTo<View::ToiletWall>, {"トイレのほう", "Toilet side"}},
    // The umbrella stand beside the exit door: closer there.
    Rule{Always, {145, 176, 230, 312}, GoTo<View::ExitDoor>, {"かさ立て", "Umbrella stand"}},
    // And the shoe cabinet on the door's other side.
    Rule{Always, {465, 498, 250, 312}, GoTo<View::ExitDoor>, {"くつ箱", "Shoe cabinet"}},
};

inline constexpr std::array stove{
    Rule{Always, {180, 569, 84, 359}, touchStove, {"コンロ", "Stove"}},
    Rule{Always, {180, 569, 2, 84}, GoTo<View::RangeHood>, {"換気扇", "Range hood"}},
};

// The view above the stove: the range hood.
inline constexpr std::array rangeHood{
    Rule{Always, {296, 495, 330, 364}, Say<177>, {"ボタン", "Buttons"}},     // the fan's buttons
    Rule{Always, {105, 685, 69, 297}, Say<178>, {"フィルター", "Filters"}},  // the filters
};

inline constexpr std::array tap{
    Rule{Set<&G::waterRunning>, {261, 318, 74, 276}, runningWater, {"水", "Water"}},
    Rule{Set<&G::waterRunning>,
         {192, 315, 10, 140},
         Lower<&G::waterRunning>,
         {"蛇口をしめる", "Turn off the tap"}},
    Rule{Clear<&G::waterRunning>, {192, 315, 10, 140}, Raise<&G::waterRunning>, {"蛇口", "Tap"}},
    Rule{Always, {78, 682, 175, 341}, Say<179>, {"流し", "Sink"}},  // the sink
};

// The detail picture holds the scissors.
inline constexpr std::array stoveCupboard{
    Rule{Clear<&G::zoom31>, {172, 566, 81, 319}, Raise<&G::zoom31>, {"戸棚", "Cupboard"}},
    Rule{All<Set<&G::zoom31>, NotTaken<Scissors>>,
         hotspot::Scissors,
         Pick<Scissors, 25>,
         {"はさみ", "Scissors"}},
    Rule{Set<&G::zoom31>, {0, 203, 140, 400}, Lower<&G::zoom31>, {"しめる", "Close"}},
};

inline constexpr std::array dishCabinet{
    Rule{Clear<&G::zoom32>, {210, 578, 49, 356}, Raise<&G::zoom32>, {"食器棚", "Dish cabinet"}},
    Rule{Set<&G::zoom32>, {0, 241, 105, 400}, Lower<&G::zoom32>, {"しめる", "Close"}},
    // The green teapot, its spout too, in front of the dishes.
    Rule{Set<&G::zoom32>, {239, 362, 206, 336}, {360, 398, 228, 272}, Say<180>, {"急須", "Teapot"}},
    Rule{Set<&G::zoom32>,
         {289, 742, 144, 350},
         Say<181>,
         {"食器", "Dishes"}},  // the dishes and cups
};

inline constexpr std::array toilet{
    Rule{Always, Anywhere, Say<26>, {"トイレ", "Toilet"}},
};

// In the detail the side bands close it before its middle answers; the band
// below leads on in both pictures.
inline constexpr std::array toiletShelf{
    Rule{Set<&G::zoom34>,
         {0, 87, 0, 314},
         {695, 800, 0, 314},
         Lower<&G::zoom34>,
         {"しめる", "Close"}},
    Rule{Set<&G::zoom34>, {68, 717, 36, 315}, Say<67>, {"棚の中", "Inside the shelf"}},
    Rule{Clear<&G::zoom34>, {68, 717, 36, 315}, Raise<&G::zoom34>, {"棚", "Shelf"}},
    Rule{Always, {68, 717, 315, 350}, GoTo<View::CisternLid>, {"タンクのふた", "Cistern lid"}},
};

inline constexpr std::array cisternLid{
    Rule{NotTaken<Pliers>, hotspot::Pliers, Pick<Pliers, 27>, {"ペンチ", "Pliers"}},
    Rule{Always, {90, 710, 100, 370}, Say<189>, {"ふた", "Lid"}},  // the lid
};

inline constexpr std::array shoes{
    Rule{Always, {271, 536, 114, 333}, Say<28>, {"くつ", "Shoes"}},
};

inline constexpr std::array exitDoor{
    Rule{Always, {226, 573, 0, 400}, openExitDoor, {"ドア", "Door"}},
    Rule{Always, {675, 800, 232, 400}, GoTo<View::ShoeCabinet>, {"くつ箱", "Shoe cabinet"}},
    Rule{Always,
         {84, 155, 168, 360},
         Say<175>,
         {"かさ立て", "Umbrella stand"}},  // the umbrella stand
};

inline constexpr std::array shoeCabinet{
    Rule{Always, {187, 570, 164, 370}, GoTo<View::ShoeDrawer>, {"引き出し", "Drawer"}},
    Rule{Always, {222, 630, 0, 58}, GoTo<View::CabinetTop>, {"くつ箱の上", "Top of the cabinet"}},
    Rule{Always, {205, 646, 68, 158}, Say<169>, {"上の引き出し", "Top drawer"}},  // the top drawer
    Rule{Always, {580, 646, 162, 362}, Say<191>, {"横の扉", "Side door"}},        // the side door
};

inline constexpr std::array shoeDrawer{
    Rule{NotTaken<Hammer>, hotspot::Hammer, Pick<Hammer, 32>, {"かなづち", "Hammer"}},
    // The brush, the tape and the cloths.
    Rule{Always, {136, 274, 109, 169}, {575, 665, 122, 175}, Say<190>, {"ブラシ", "Brush"}},
    Rule{Always, {126, 254, 299, 348}, {556, 674, 270, 348}, Say<190>, {"ぞうきん", "Cloths"}},
};

inline constexpr std::array cabinetTop{
    Rule{Always, Anywhere, Say<31>, {"くつ箱の上", "Top of the cabinet"}},
};

}  // namespace room_two
