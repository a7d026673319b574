// Room one, where the game starts: the rules of the four walls 0 to 3 and the
// close views 4 to 22 (the two dial locks, views 8 and 23, are in
// dial_locks.h). Each view's rules are tested top to bottom; the first that
// matches wins. The effects with branches are in room_one.cpp.
#pragma once

#include <array>

#include "interactions/hotspots.h"
#include "interactions/rules.h"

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
    Rule{Always, {102, 183, 290, 374}, GoTo<View::Chest>, {"タンス", "Chest of drawers"}},
    Rule{Always, hotspot::DeskTop, GoTo<View::Desk>, {"机", "Desk"}},
    Rule{Always, {267, 520, 299, 400}, GoTo<View::UnderDesk>, {"机の下", "Under the desk"}},
    Rule{Always, {500, 650, 0, 5}, {497, 656, 0, 28}, GoTo<View::Ceiling>, {"天井", "Ceiling"}},
    Rule{Always, {671, 800, 79, 400}, GoTo<View::Window>, {"窓", "Window"}},
    // Things to look at, after every rule that leads on.
    Rule{Always,
         {348, 440, 59, 129},
         Say<168>,
         {"おひさまの絵", "Sun picture"}},  // the picture of the sun
    Rule{Always, {252, 535, 256, 299}, Say<169>, {"引き出し", "Drawers"}},  // the desk's drawers
};

inline constexpr std::array windowWall{
    Rule{Always, {67, 339, 98, 400}, GoTo<View::Window>, {"窓", "Window"}},
    Rule{Always, {483, 783, 251, 400}, GoTo<View::Bed>, {"ベッド", "Bed"}},
    Rule{Always, {150, 300, 0, 5}, {147, 306, 0, 28}, GoTo<View::Ceiling>, {"天井", "Ceiling"}},
    Rule{Always, {391, 450, 67, 127}, Say<170>, {"時計", "Clock"}},  // the clock
};

// The bed's band reaches y = 401; the inventory bar takes y = 400 first.
inline constexpr std::array bedWall{
    Rule{Always, {38, 515, 246, 401}, GoTo<View::Bed>, {"ベッド", "Bed"}},
    Rule{Always, {651, 774, 116, 238}, GoTo<View::UpperCupboard>, {"戸棚の上", "Upper cupboard"}},
    Rule{Always, {648, 764, 238, 400}, GoTo<View::LowerCupboard>, {"戸棚の下", "Lower cupboard"}},
    // The radio and the pink box on the headboard are the bed's.
    Rule{Always, {44, 232, 186, 246}, GoTo<View::Bed>, {"ベッドの頭", "Headboard"}},
    Rule{Always, {553, 625, 96, 182}, Say<171>, {"カレンダー", "Calendar"}},  // the calendar
};

inline constexpr std::array cupboardWall{
    Rule{Always, {111, 306, 144, 242}, GoTo<View::UpperCupboard>, {"戸棚の上", "Upper cupboard"}},
    Rule{Always, {115, 309, 242, 361}, GoTo<View::LowerCupboard>, {"戸棚の下", "Lower cupboard"}},
    Rule{Always, {330, 512, 98, 361}, GoTo<View::InnerDoor>, {"ドア", "Door"}},
    Rule{Always, {600, 699, 293, 389}, GoTo<View::Chest>, {"タンス", "Chest of drawers"}},
    Rule{Always, {529, 555, 205, 235}, Say<172>, {"スイッチ", "Light switch"}},  // the light switch
};

// The chest of drawers; its open drawer (the detail picture) holds the red memo.
inline constexpr std::array chest{
    Rule{Clear<&G::zoom4>,
         {248, 527, 115, 248},
         GoTo<View::ChestTop>,
         {"タンスの上", "Top of the chest"}},
    Rule{Clear<&G::zoom4>, {266, 507, 274, 382}, Raise<&G::zoom4>, {"引き出し", "Drawer"}},
    Rule{All<Set<&G::zoom4>, NotTaken<RedMemo>>,
         hotspot::RedMemo,
         Pick<RedMemo, 0>,
         {"赤いメモ", "Red memo"}},
    Rule{Set<&G::zoom4>,
         {251, 523, 1, 227},
         Lower<&G::zoom4>,
         {"引き出しをしめる", "Close the drawer"}},
    Rule{Clear<&G::zoom4>,
         {258, 518, 248, 274},
         Say<169>,
         {"上の引き出し", "Top drawer"}},  // the top drawer
};

inline constexpr std::array chestTop{
    Rule{Always, hotspot::NumberMemo, numberMemoDrawer, {"メモ", "Memo"}},
    Rule{Always, {566, 685, 33, 142}, Say<186>, {"写真", "Photo"}},  // the photo
    Rule{
        Always, {108, 272, 127, 179}, Say<187>, {"小物入れ", "Dish"}},  // the dish for small things
};

inline constexpr std::array desk{
    Rule{Always, hotspot::PenStand, penStand, {"ペン立て", "Pen stand"}},
    Rule{NotTaken<Wire>, hotspot::Wire, Pick<Wire, 3>, {"針金", "Wire"}},
    Rule{Always, {112, 370, 95, 280}, GoTo<View::LockBox>, {"箱", "Box"}},
    // The desk lamp: its foot, and its arm slanting up out of the picture.
    Rule{Always, {14, 102, 113, 148}, {50, 104, 0, 113}, Say<185>, {"スタンド", "Desk lamp"}},
};

// The row y = 191 between the lock and the pattern belongs to neither.
inline constexpr std::array lockBox{
    Rule{Always, {285, 535, 77, 191}, GoTo<View::DigitLock>, {"ダイヤル錠", "Dial lock"}},
    Rule{Always, {256, 464, 192, 326}, Say<5>, {"模様", "Pattern"}},
};

inline constexpr std::array underDesk{
    Rule{Always, Anywhere, Say<8>, {"机の下", "Under the desk"}},
};

// The bed: the detail's rules (D1, D2) or the overview's (N1) first, then
// the common ones in both pictures. The capsule's band is only five pixels
// wide: the dark gap as drawn and a finger's width around it lead there too.
inline constexpr std::array bed{
    Rule{Set<&G::zoom10>, {197, 401, 13, 126}, Lower<&G::zoom10>, {"もどる", "Back"}},
    Rule{All<Set<&G::zoom10>, NotTaken<Battery>>,
         hotspot::Battery,
         Pick<Battery, 9>,
         {"電池", "Battery"}},
    Rule{Clear<&G::zoom10>, hotspot::Key, bedPillow, {"まくら", "Pillow"}},
    Rule{Always, {627, 777, 161, 400}, GoTo<View::BedFoot>, {"ベッドの足", "Foot of the bed"}},
    Rule{Always, {143, 630, 222, 353}, GoTo<View::UnderBed>, {"ベッドの下", "Under the bed"}},
    Rule{Always,
         {93, 98, 219, 252},
         {83, 107, 158, 320},
         GoTo<View::BehindBed>,
         {"ベッドの裏", "Behind the bed"}},
    Rule{Always, {96, 171, 102, 158}, GoTo<View::SoundMachine>, {"音の出る機械", "Sound machine"}},
    Rule{Always, {216, 272, 79, 120}, GoTo<View::KanaBox>, {"ピンクの箱", "Pink box"}},
    Rule{Always, Anywhere, bedElsewhere, {"ベッド", "Bed"}},
};

inline constexpr std::array bedFoot{
    Rule{Always, Anywhere, Say<67>, {"ベッドの足", "Foot of the bed"}},
};

inline constexpr std::array underBed{
    Rule{Always, {0, 800, 134, 283}, Say<11>, {"ベッドの下", "Under the bed"}},
    Rule{Always, {372, 450, 292, 342}, Say<176>, {"紙くず", "Paper scrap"}},  // the paper scrap
};

inline constexpr std::array behindBed{
    Rule{NotTaken<Capsule>, hotspot::Capsule, Pick<Capsule, 12>, {"ガチャポン", "Capsule"}},
};

// Where the window and the corner under it overlap, the window wins.
inline constexpr std::array window{
    Rule{Always, {191, 538, 0, 400}, flowers, {"花", "Flowers"}},
    Rule{Always, {105, 228, 273, 400}, GoTo<View::MouseHole>, {"ねずみの穴", "Mouse hole"}},
    Rule{Always,
         {140, 191, 10, 277},
         {538, 594, 10, 277},
         Say<182>,
         {"カーテン", "Curtains"}},  // the curtains
};

inline constexpr std::array mouseHole{
    Rule{Always, Anywhere, Say<14>, {"ねずみの穴", "Mouse hole"}},
};

// The cupboard's string; once cut, its detail opens, and only the side bands
// close it.
inline constexpr std::array upperCupboard{
    Rule{Clear<&G::stringCut>, {114, 679, 67, 341}, uncutString, {"ひも", "String"}},
    Rule{All<Set<&G::stringCut>, Clear<&G::zoom16>>,
         {114, 679, 67, 341},
         Raise<&G::zoom16>,
         {"戸棚", "Cupboard"}},
    Rule{All<Set<&G::stringCut>, Set<&G::zoom16>>,
         {0, 121, 53, 389},
         {672, 800, 62, 379},
         Lower<&G::zoom16>,
         {"しめる", "Close"}},
    Rule{All<Set<&G::stringCut>, Set<&G::zoom16>>,
         {524, 612, 227, 299},
         GoTo<View::MoneyTin>,
         {"缶", "Tin"}},
};

inline constexpr std::array lowerCupboard{
    Rule{Clear<&G::zoom17>, {104, 655, 50, 382}, Raise<&G::zoom17>, {"戸棚", "Cupboard"}},
    Rule{Set<&G::zoom17>,
         {0, 125, 31, 400},
         {649, 800, 45, 400},
         Lower<&G::zoom17>,
         {"しめる", "Close"}},
};

inline constexpr std::array moneyTin{
    Rule{NotTaken<Banknote>, hotspot::Banknote, Pick<Banknote, 17>, {"お札", "Banknote"}},
    Rule{Always,
         {190, 296, 90, 330},
         {510, 616, 90, 330},
         Say<183>,
         {"お札の束", "Bundles"}},  // the bundles
};

inline constexpr std::array innerDoor{
    Rule{Always, {241, 497, 18, 386}, openInnerDoor, {"ドア", "Door"}},
};

inline constexpr std::array ceiling{
    Rule{NotTaken<GreenKey>, hotspot::GreenKey, Pick<GreenKey, 19>, {"緑の鍵", "Green key"}},
    Rule{Always, {170, 370, 136, 240}, Say<184>, {"電気", "Light"}},  // the light
};

inline constexpr std::array soundMachine{
    Rule{Always, {261, 529, 58, 348}, useSoundMachine, {"音の出る機械", "Sound machine"}},
};

inline constexpr std::array kanaBox{
    Rule{Always, {281, 506, 78, 198}, GoTo<View::KanaLock>, {"文字の錠", "Kana lock"}},
    Rule{Clear<&G::kanaLockSolved>,
         {215, 575, 198, 340},
         Say<188>,
         {"花の絵", "Flower"}},  // the flower on the box
};

}  // namespace room_one
