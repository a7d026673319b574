// Room one, where the game starts: the rules of the four walls 0 to 3 and the
// close views 4 to 22 (the two dial locks, views 8 and 23, are in
// dial_locks.h). Each view's rules are tested top to bottom; the first that
// matches wins. The effects with branches are in room_one.cpp.
#pragma once

#include <array>

#include "interactions/hotspots.h"
#include "interactions/rules.h"
#include "interactions/target_names.h"

namespace room_one {

using enum ItemId;
using enum ItemState;

void numberMemoDrawer();
Outcome penStand();
void bedPillow();
void bedElsewhere();
void flowers();
void uncutString();
void openInnerDoor();
void useSoundMachine();

// Wall 0: the chest of drawers, the desk top, the space under the desk, the
// window; the ceiling above is reached through a band five pixels high along
// the top, and through the ceiling light that hangs into it (with the green
// key taped under it).
inline constexpr std::array deskWall{
    Rule{Always, {102, 183, 290, 374}, GoTo<View::Chest>, names::ChestOfDrawers},
    Rule{Always, hotspot::DeskTop, GoTo<View::Desk>, names::Desk},
    Rule{Always, {267, 520, 299, 400}, GoTo<View::UnderDesk>, names::UnderTheDesk},
    Rule{Always, {500, 650, 0, 5}, {497, 656, 0, 28}, GoTo<View::Ceiling>, names::Ceiling},
    Rule{Always, {671, 800, 79, 400}, GoTo<View::Window>, names::Window},
    // Things to look at, after every rule that leads on.
    Rule{Always, {348, 440, 59, 129}, Say<168>, names::SunPicture},  // the picture of the sun
    Rule{Always, {252, 535, 256, 299}, Say<169>, names::Drawers},    // the desk's drawers
};

inline constexpr std::array windowWall{
    Rule{Always, {67, 339, 98, 400}, GoTo<View::Window>, names::Window},
    Rule{Always, {483, 783, 251, 400}, GoTo<View::Bed>, names::Bed},
    Rule{Always, {150, 300, 0, 5}, {147, 306, 0, 28}, GoTo<View::Ceiling>, names::Ceiling},
    Rule{Always, {391, 450, 67, 127}, Say<170>, names::Clock},  // the clock
};

// The bed's band reaches y = 401; the inventory bar takes y = 400 first.
inline constexpr std::array bedWall{
    Rule{Always, {38, 515, 246, 401}, GoTo<View::Bed>, names::Bed},
    Rule{Always, {651, 774, 116, 238}, GoTo<View::UpperCupboard>, names::UpperCupboard},
    Rule{Always, {648, 764, 238, 400}, GoTo<View::LowerCupboard>, names::LowerCupboard},
    // The radio and the pink box on the headboard are the bed's.
    Rule{Always, {44, 232, 186, 246}, GoTo<View::Bed>, names::Headboard},
    Rule{Always, {553, 625, 96, 182}, Say<171>, names::Calendar},  // the calendar
};

inline constexpr std::array cupboardWall{
    Rule{Always, {111, 306, 144, 242}, GoTo<View::UpperCupboard>, names::UpperCupboard},
    Rule{Always, {115, 309, 242, 361}, GoTo<View::LowerCupboard>, names::LowerCupboard},
    Rule{Always, {330, 512, 98, 361}, GoTo<View::InnerDoor>, names::Door},
    Rule{Always, {600, 699, 293, 389}, GoTo<View::Chest>, names::ChestOfDrawers},
    Rule{Always, {529, 555, 205, 235}, Say<172>, names::LightSwitch},  // the light switch
};

// The chest of drawers; its open drawer (the detail picture) holds the red memo.
inline constexpr std::array chest{
    Rule{Clear<&G::zoom4>, {248, 527, 115, 248}, GoTo<View::ChestTop>, names::TopOfTheChest},
    Rule{Clear<&G::zoom4>, {266, 507, 274, 382}, Raise<&G::zoom4>, names::Drawer},
    Rule{All<Set<&G::zoom4>, NotTaken<RedMemo>>, hotspot::RedMemo, Pick<RedMemo, 0>,
         names::RedMemo},
    Rule{Set<&G::zoom4>, {251, 523, 1, 227}, Lower<&G::zoom4>, names::CloseTheDrawer},
    Rule{Clear<&G::zoom4>, {258, 518, 248, 274}, Say<169>, names::TopDrawer},  // the top drawer
};

inline constexpr std::array chestTop{
    Rule{Always, hotspot::NumberMemo, numberMemoDrawer, names::Memo},
    Rule{Always, {566, 685, 33, 142}, Say<186>, names::Photo},  // the photo
    Rule{Always, {108, 272, 127, 179}, Say<187>, names::Dish},  // the dish for small things
};

inline constexpr std::array desk{
    Rule{Always, hotspot::PenStand, penStand, names::PenStand},
    Rule{NotTaken<Wire>, hotspot::Wire, Pick<Wire, 3>, names::Wire},
    Rule{Always, {112, 370, 95, 280}, GoTo<View::LockBox>, names::Box},
    // The desk lamp: its foot, and its arm slanting up out of the picture.
    Rule{Always, {14, 102, 113, 148}, {50, 104, 0, 113}, Say<185>, names::DeskLamp},
};

// The row y = 191 between the lock and the pattern belongs to neither.
inline constexpr std::array lockBox{
    Rule{Always, {285, 535, 77, 191}, GoTo<View::DigitLock>, names::DialLock},
    Rule{Always, {256, 464, 192, 326}, Say<5>, names::Pattern},
};

inline constexpr std::array underDesk{
    Rule{Always, Anywhere, Say<8>, names::UnderTheDesk},
};

// The bed: the detail's rules (D1, D2) or the overview's (N1) first, then
// the common ones in both pictures. The capsule's band is only five pixels
// wide: the dark gap as drawn and a finger's width around it lead there too.
inline constexpr std::array bed{
    Rule{Set<&G::zoom10>, {197, 401, 13, 126}, Lower<&G::zoom10>, names::Back},
    Rule{All<Set<&G::zoom10>, NotTaken<Battery>>, hotspot::Battery, Pick<Battery, 9>,
         names::Battery},
    Rule{Clear<&G::zoom10>, hotspot::Key, bedPillow, names::Pillow},
    Rule{Always, {627, 777, 161, 400}, GoTo<View::BedFoot>, names::FootOfTheBed},
    Rule{Always, {143, 630, 222, 353}, GoTo<View::UnderBed>, names::UnderTheBed},
    Rule{Always,
         {93, 98, 219, 252},
         {83, 107, 158, 320},
         GoTo<View::BehindBed>,
         names::BehindTheBed},
    Rule{Always, {96, 171, 102, 158}, GoTo<View::SoundMachine>, names::SoundMachine},
    Rule{Always, {216, 272, 79, 120}, GoTo<View::KanaBox>, names::PinkBox},
    Rule{Always, Anywhere, bedElsewhere, names::Bed},
};

inline constexpr std::array bedFoot{
    Rule{Always, Anywhere, Say<67>, names::FootOfTheBed},
};

inline constexpr std::array underBed{
    Rule{Always, {0, 800, 134, 283}, Say<11>, names::UnderTheBed},
    Rule{Always, {372, 450, 292, 342}, Say<176>, names::PaperScrap},  // the paper scrap
};

inline constexpr std::array behindBed{
    Rule{NotTaken<Capsule>, hotspot::Capsule, Pick<Capsule, 12>, names::Capsule},
};

// Where the window and the corner under it overlap, the window wins.
inline constexpr std::array window{
    Rule{Always, {191, 538, 0, 400}, flowers, names::Flowers},
    Rule{Always, {105, 228, 273, 400}, GoTo<View::MouseHole>, names::MouseHole},
    Rule{Always,
         {140, 191, 10, 277},
         {538, 594, 10, 277},
         Say<182>,
         names::Curtains},  // the curtains
};

inline constexpr std::array mouseHole{
    Rule{Always, Anywhere, Say<14>, names::MouseHole},
};

// The cupboard's string; once cut, its detail opens, and only the side bands
// close it.
inline constexpr std::array upperCupboard{
    Rule{Clear<&G::stringCut>, {114, 679, 67, 341}, uncutString, names::String},
    Rule{All<Set<&G::stringCut>, Clear<&G::zoom16>>,
         {114, 679, 67, 341},
         Raise<&G::zoom16>,
         names::Cupboard},
    Rule{All<Set<&G::stringCut>, Set<&G::zoom16>>,
         {0, 121, 53, 389},
         {672, 800, 62, 379},
         Lower<&G::zoom16>,
         names::Close},
    Rule{All<Set<&G::stringCut>, Set<&G::zoom16>>,
         {524, 612, 227, 299},
         GoTo<View::MoneyTin>,
         names::Tin},
};

inline constexpr std::array lowerCupboard{
    Rule{Clear<&G::zoom17>, {104, 655, 50, 382}, Raise<&G::zoom17>, names::Cupboard},
    Rule{Set<&G::zoom17>, {0, 125, 31, 400}, {649, 800, 45, 400}, Lower<&G::zoom17>, names::Close},
};

inline constexpr std::array moneyTin{
    Rule{NotTaken<Banknote>, hotspot::Banknote, Pick<Banknote, 17>, names::Banknote},
    Rule{
        Always, {190, 296, 90, 330}, {510, 616, 90, 330}, Say<183>, names::Bundles},  // the bundles
};

inline constexpr std::array innerDoor{
    Rule{Always, {241, 497, 18, 386}, openInnerDoor, names::Door},
};

inline constexpr std::array ceiling{
    Rule{NotTaken<GreenKey>, hotspot::GreenKey, Pick<GreenKey, 19>, names::GreenKey},
    Rule{Always, {170, 370, 136, 240}, Say<184>, names::Light},  // the light
};

inline constexpr std::array soundMachine{
    Rule{Always, {261, 529, 58, 348}, useSoundMachine, names::SoundMachine},
};

inline constexpr std::array kanaBox{
    Rule{Always, {281, 506, 78, 198}, GoTo<View::KanaLock>, names::KanaLock},
    Rule{Clear<&G::kanaLockSolved>,
         {215, 575, 198, 340},
         Say<188>,
         names::Flower},  // the flower on the box
};

}  // namespace room_one
