// Room two, behind the door of view 19: the rules of the four walls 24 to 27
// and the close views 28 to 40, with the exit door of view 37 that ends the
// game. Each view's rules are tested top to bottom; the first that matches
// wins. The effects with branches are in room_two.cpp.
#pragma once

#include <array>

#include "interactions/hotspots.h"
#include "interactions/rules.h"
#include "interactions/target_names.h"

namespace room_two {

using enum ItemId;
using enum ItemState;

void greenLock();
void touchStove();
void runningWater();
Outcome openExitDoor();

inline constexpr std::array kitchenWall{
    Rule{Always, {60, 258, 62, 202}, GoTo<View::Stove>, names::Stove},
    // The tap, and the sink below it in the worktop.
    Rule{Always, {524, 799, 7, 134}, {624, 799, 134, 215}, GoTo<View::Tap>, names::Tap},
    Rule{Always, {21, 266, 222, 372}, GoTo<View::StoveCupboard>, names::StoveCupboard},
    Rule{Always, {272, 529, 159, 372}, GoTo<View::DishCabinet>, names::DishCabinet},
    Rule{Always, {562, 618, 186, 263}, Say<173>, names::Towel},  // the towel
};

// The door back to room one.
inline constexpr std::array bedroomDoorWall{
    Rule{Always, {246, 482, 42, 389}, GoTo<View::WindowWall>, names::BackToTheBedroom},
    Rule{Always, {116, 184, 90, 226}, Say<173>, names::Towel},  // the towel
    Rule{Always, {591, 689, 65, 162}, Say<170>, names::Clock},  // the clock
};

// Opening the lock does not move the player; once open, its top band leads
// to view 34 and the rest to the toilet.
inline constexpr std::array toiletWall{
    Rule{Clear<&G::greenLockOpen>, {253, 526, 0, 400}, greenLock, names::GreenLock},
    Rule{Set<&G::greenLockOpen>, {253, 526, 0, 50}, GoTo<View::ToiletShelf>, names::Shelf},
    Rule{Set<&G::greenLockOpen>, {253, 526, 50, 400}, GoTo<View::Toilet>, names::Toilet},
    Rule{Always, {596, 686, 200, 342}, Say<174>, names::PottedPlant},  // the potted plant
};

// The player enters room two here. The wide side areas turn to the same
// walls as the edge strips.
inline constexpr std::array entranceWall{
    Rule{Always, {498, 800, 187, 400}, GoTo<View::KitchenWall>, names::Kitchen},
    Rule{Always, {176, 465, 0, 317}, GoTo<View::ExitDoor>, names::ExitDoor},
    Rule{Always, {280, 370, 317, 361}, GoTo<View::Shoes>, names::Shoes},
    Rule{Always, {0, 145, 0, 400}, GoTo<View::ToiletWall>, names::ToiletSide},
    // The umbrella stand beside the exit door: closer there.
    Rule{Always, {145, 176, 230, 312}, GoTo<View::ExitDoor>, names::UmbrellaStand},
    // And the shoe cabinet on the door's other side.
    Rule{Always, {465, 498, 250, 312}, GoTo<View::ExitDoor>, names::ShoeCabinet},
};

inline constexpr std::array stove{
    Rule{Always, {180, 569, 84, 359}, touchStove, names::Stove},
    Rule{Always, {180, 569, 2, 84}, GoTo<View::RangeHood>, names::RangeHood},
};

// The view above the stove: the range hood.
inline constexpr std::array rangeHood{
    Rule{Always, {296, 495, 330, 364}, Say<177>, names::Buttons},  // the fan's buttons
    Rule{Always, {105, 685, 69, 297}, Say<178>, names::Filters},   // the filters
};

inline constexpr std::array tap{
    Rule{Set<&G::waterRunning>, {261, 318, 74, 276}, runningWater, names::Water},
    Rule{Set<&G::waterRunning>, {192, 315, 10, 140}, Lower<&G::waterRunning>, names::TurnOffTheTap},
    Rule{Clear<&G::waterRunning>, {192, 315, 10, 140}, Raise<&G::waterRunning>, names::Tap},
    Rule{Always, {78, 682, 175, 341}, Say<179>, names::Sink},  // the sink
};

// The detail picture holds the scissors.
inline constexpr std::array stoveCupboard{
    Rule{Clear<&G::zoom31>, {172, 566, 81, 319}, Raise<&G::zoom31>, names::Cupboard},
    Rule{All<Set<&G::zoom31>, NotTaken<Scissors>>, hotspot::Scissors, Pick<Scissors, 25>,
         names::Scissors},
    Rule{Set<&G::zoom31>, {0, 203, 140, 400}, Lower<&G::zoom31>, names::Close},
};

inline constexpr std::array dishCabinet{
    Rule{Clear<&G::zoom32>, {210, 578, 49, 356}, Raise<&G::zoom32>, names::DishCabinet},
    Rule{Set<&G::zoom32>, {0, 241, 105, 400}, Lower<&G::zoom32>, names::Close},
    // The green teapot, its spout too, in front of the dishes.
    Rule{Set<&G::zoom32>, {239, 362, 206, 336}, {360, 398, 228, 272}, Say<180>, names::Teapot},
    Rule{Set<&G::zoom32>, {289, 742, 144, 350}, Say<181>, names::Dishes},  // the dishes and cups
};

inline constexpr std::array toilet{
    Rule{Always, Anywhere, Say<26>, names::Toilet},
};

// In the detail the side bands close it before its middle answers; the band
// below leads on in both pictures.
inline constexpr std::array toiletShelf{
    Rule{Set<&G::zoom34>, {0, 87, 0, 314}, {695, 800, 0, 314}, Lower<&G::zoom34>, names::Close},
    Rule{Set<&G::zoom34>, {68, 717, 36, 315}, Say<67>, names::InsideTheShelf},
    Rule{Clear<&G::zoom34>, {68, 717, 36, 315}, Raise<&G::zoom34>, names::Shelf},
    Rule{Always, {68, 717, 315, 350}, GoTo<View::CisternLid>, names::CisternLid},
};

inline constexpr std::array cisternLid{
    Rule{NotTaken<Pliers>, hotspot::Pliers, Pick<Pliers, 27>, names::Pliers},
    Rule{Always, {90, 710, 100, 370}, Say<189>, names::Lid},  // the lid
};

inline constexpr std::array shoes{
    Rule{Always, {271, 536, 114, 333}, Say<28>, names::Shoes},
};

inline constexpr std::array exitDoor{
    Rule{Always, {226, 573, 0, 400}, openExitDoor, names::Door},
    Rule{Always, {675, 800, 232, 400}, GoTo<View::ShoeCabinet>, names::ShoeCabinet},
    Rule{Always, {84, 155, 168, 360}, Say<175>, names::UmbrellaStand},  // the umbrella stand
};

inline constexpr std::array shoeCabinet{
    Rule{Always, {187, 570, 164, 370}, GoTo<View::ShoeDrawer>, names::Drawer},
    Rule{Always, {222, 630, 0, 58}, GoTo<View::CabinetTop>, names::TopOfTheCabinet},
    Rule{Always, {205, 646, 68, 158}, Say<169>, names::TopDrawer},  // the top drawer
    Rule{Always, {580, 646, 162, 362}, Say<191>, names::SideDoor},  // the side door
};

inline constexpr std::array shoeDrawer{
    Rule{NotTaken<Hammer>, hotspot::Hammer, Pick<Hammer, 32>, names::Hammer},
    // The brush, the tape and the cloths.
    Rule{Always, {136, 274, 109, 169}, {575, 665, 122, 175}, Say<190>, names::Brush},
    Rule{Always, {126, 254, 299, 348}, {556, 674, 270, 348}, Say<190>, names::Cloths},
};

inline constexpr std::array cabinetTop{
    Rule{Always, Anywhere, Say<31>, names::TopOfTheCabinet},
};

}  // namespace room_two
