// The short names shown when the keyboard's or the gamepad's focus lands on
// something that is not a view's rule (those name themselves in their row,
// interactions/rules.h): the strips, the lock dials, the close-up window's
// close box, the items in the bar and the hint sign.
#pragma once

#include <array>
#include <span>

#include "room/game_state.h"
#include "room/language.h"

// In the order of stripsOf: up, back, left, right.
inline constexpr std::array<Bilingual, 4> stripNames{{
    {"上へ", "Up"},
    {"もどる", "Back"},
    {"左へ", "Turn left"},
    {"右へ", "Turn right"},
}};

// The names of a lock view's dials, indexed by a Dial target's index, which is the dial's position
// in the lock's dial list (dialsOf in targets.cpp); the kana lock's prize is a Dial target too,
// but nameOf gives it names::Dye instead of a row here.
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
// An item counted in ItemCount without a name here stops the build; nameOf indexes this table both
// by an Item target's cell and by the item open in the close-up.
static_assert(itemNames.size() == ItemCount, "itemNames: one row per item");

// The things of the views, named in their rule rows (room_one.h,
// room_two.h, dial_locks.h), and the close box and the hint sign.
namespace names {
// Each entry pairs the Japanese text with the English one, in that order; a rule row copies its
// entry into its name field, so one entry can name several rows. Some texts repeat others in this
// file (Capsule, GreenKey, Wire and Dye match itemNames, Back matches a strip's name) and stay
// separate entries.
inline constexpr Bilingual ChestOfDrawers{"タンス", "Chest of drawers"};
inline constexpr Bilingual Desk{"机", "Desk"};
inline constexpr Bilingual UnderTheDesk{"机の下", "Under the desk"};
inline constexpr Bilingual Ceiling{"天井", "Ceiling"};
inline constexpr Bilingual Window{"窓", "Window"};
inline constexpr Bilingual SunPicture{"おひさまの絵", "Sun picture"};
// Same Japanese as Drawer below but another English text, so the two stay apart.
inline constexpr Bilingual Drawers{"引き出し", "Drawers"};
inline constexpr Bilingual Bed{"ベッド", "Bed"};
// Room two's bedroom door wall names its clock with this, a row that only makes a remark.
inline constexpr Bilingual Clock{"時計", "Clock"};
inline constexpr Bilingual UpperCupboard{"戸棚の上", "Upper cupboard"};
inline constexpr Bilingual LowerCupboard{"戸棚の下", "Lower cupboard"};
inline constexpr Bilingual Headboard{"ベッドの頭", "Headboard"};
inline constexpr Bilingual Calendar{"カレンダー", "Calendar"};
// The exit door's row in view 37, whose effect openExitDoor refuses the hammer, unlocks with the
// shaped wire and then lets the player leave.
inline constexpr Bilingual Door{"ドア", "Door"};
inline constexpr Bilingual LightSwitch{"スイッチ", "Light switch"};
inline constexpr Bilingual TopOfTheChest{"タンスの上", "Top of the chest"};
// Room two's shoe cabinet names its drawer with this; that row leads into the drawer's view.
inline constexpr Bilingual Drawer{"引き出し", "Drawer"};
inline constexpr Bilingual RedMemo{"赤いメモ", "Red memo"};
inline constexpr Bilingual CloseTheDrawer{"引き出しをしめる", "Close the drawer"};
// The shoe cabinet's top drawer: a row that only makes a remark, beside the drawer below it that
// opens a view.
inline constexpr Bilingual TopDrawer{"上の引き出し", "Top drawer"};
inline constexpr Bilingual Memo{"メモ", "Memo"};
inline constexpr Bilingual Photo{"写真", "Photo"};
inline constexpr Bilingual Dish{"小物入れ", "Dish"};
inline constexpr Bilingual PenStand{"ペン立て", "Pen stand"};
inline constexpr Bilingual Wire{"針金", "Wire"};
inline constexpr Bilingual Box{"箱", "Box"};
inline constexpr Bilingual DeskLamp{"スタンド", "Desk lamp"};
inline constexpr Bilingual DialLock{"ダイヤル錠", "Dial lock"};
inline constexpr Bilingual Pattern{"模様", "Pattern"};
inline constexpr Bilingual Back{"もどる", "Back"};
inline constexpr Bilingual Battery{"電池", "Battery"};
inline constexpr Bilingual Pillow{"まくら", "Pillow"};
inline constexpr Bilingual FootOfTheBed{"ベッドの足", "Foot of the bed"};
inline constexpr Bilingual UnderTheBed{"ベッドの下", "Under the bed"};
inline constexpr Bilingual BehindTheBed{"ベッドの裏", "Behind the bed"};
inline constexpr Bilingual SoundMachine{"音の出る機械", "Sound machine"};
inline constexpr Bilingual PinkBox{"ピンクの箱", "Pink box"};
inline constexpr Bilingual PaperScrap{"紙くず", "Paper scrap"};
inline constexpr Bilingual Capsule{"ガチャポン", "Capsule"};
inline constexpr Bilingual Flowers{"花", "Flowers"};
inline constexpr Bilingual MouseHole{"ねずみの穴", "Mouse hole"};
inline constexpr Bilingual Curtains{"カーテン", "Curtains"};
inline constexpr Bilingual String{"ひも", "String"};
inline constexpr Bilingual Cupboard{"戸棚", "Cupboard"};
// The row that closes a close view's detail picture, as in room two's stove cupboard and dish
// cabinet; its English equals CloseBox's, its Japanese does not.
inline constexpr Bilingual Close{"しめる", "Close"};
inline constexpr Bilingual Tin{"缶", "Tin"};
inline constexpr Bilingual Banknote{"お札", "Banknote"};
inline constexpr Bilingual Bundles{"お札の束", "Bundles"};
inline constexpr Bilingual GreenKey{"緑の鍵", "Green key"};
inline constexpr Bilingual Light{"電気", "Light"};
inline constexpr Bilingual KanaLock{"文字の錠", "Kana lock"};
inline constexpr Bilingual Flower{"花の絵", "Flower"};
// Carried both by the kitchen wall's row that goes to the stove view and by that view's own touch
// row, so the focus shows the same name before and after stepping in.
inline constexpr Bilingual Stove{"コンロ", "Stove"};
inline constexpr Bilingual Tap{"蛇口", "Tap"};
inline constexpr Bilingual StoveCupboard{"コンロの下", "Stove cupboard"};
inline constexpr Bilingual DishCabinet{"食器棚", "Dish cabinet"};
// Named on two walls of room two, the kitchen and the bedroom door, each answering with the same
// remark.
inline constexpr Bilingual Towel{"タオル", "Towel"};
inline constexpr Bilingual BackToTheBedroom{"部屋へもどる", "Back to the bedroom"};
inline constexpr Bilingual GreenLock{"緑の錠", "Green lock"};
// The toilet wall's top band once the green lock is open, and the shelf view's row before its
// detail is raised.
inline constexpr Bilingual Shelf{"棚", "Shelf"};
// The toilet wall's lower band, and the single row of view 33, which answers anywhere; such a row
// is offered to the focus only when nothing else in the view is.
inline constexpr Bilingual Toilet{"トイレ", "Toilet"};
inline constexpr Bilingual PottedPlant{"植木", "Potted plant"};
inline constexpr Bilingual Kitchen{"台所", "Kitchen"};
inline constexpr Bilingual ExitDoor{"出口", "Exit door"};
inline constexpr Bilingual Shoes{"くつ", "Shoes"};
inline constexpr Bilingual ToiletSide{"トイレのほう", "Toilet side"};
inline constexpr Bilingual UmbrellaStand{"かさ立て", "Umbrella stand"};
// Two rows carry this: on the entrance wall it only brings the player to the exit door's view, and
// there a second row goes on into the cabinet's own view.
inline constexpr Bilingual ShoeCabinet{"くつ箱", "Shoe cabinet"};
inline constexpr Bilingual RangeHood{"換気扇", "Range hood"};
inline constexpr Bilingual Buttons{"ボタン", "Buttons"};
inline constexpr Bilingual Filters{"フィルター", "Filters"};
// The tap view's water row has waterRunning as its condition, so this name shows only while the
// water runs.
inline constexpr Bilingual Water{"水", "Water"};
// Shares its rectangle with Tap in the tap view: which of the two rows matches, and so which name
// the focus shows, depends on whether the water runs.
inline constexpr Bilingual TurnOffTheTap{"蛇口をしめる", "Turn off the tap"};
inline constexpr Bilingual Sink{"流し", "Sink"};
inline constexpr Bilingual Scissors{"はさみ", "Scissors"};
inline constexpr Bilingual Teapot{"急須", "Teapot"};
inline constexpr Bilingual Dishes{"食器", "Dishes"};
// The middle of the shelf's raised detail; before the detail is raised the same rectangle is named
// Shelf.
inline constexpr Bilingual InsideTheShelf{"棚の中", "Inside the shelf"};
inline constexpr Bilingual CisternLid{"タンクのふた", "Cistern lid"};
inline constexpr Bilingual Pliers{"ペンチ", "Pliers"};
inline constexpr Bilingual Lid{"ふた", "Lid"};
// Names both the shoe cabinet's top band, which leads to view 40, and that view's single row,
// which answers anywhere.
inline constexpr Bilingual TopOfTheCabinet{"くつ箱の上", "Top of the cabinet"};
inline constexpr Bilingual SideDoor{"横の扉", "Side door"};
inline constexpr Bilingual Hammer{"かなづち", "Hammer"};
inline constexpr Bilingual Brush{"ブラシ", "Brush"};
inline constexpr Bilingual Cloths{"ぞうきん", "Cloths"};
inline constexpr Bilingual Dials{"ダイヤル", "Dials"};
// Returned by nameOf for the kana lock's prize, a Dial target with the index LockPrize; its texts
// equal itemNames' Dye.
inline constexpr Bilingual Dye{"着色液", "Dye"};
// The close-up window's close box; nameOf returns this for a CloseBox target.
inline constexpr Bilingual CloseBox{"とじる", "Close"};
// The hint sign over DeadCell, named by nameOf for a HintSign target.
inline constexpr Bilingual Hint{"ヒント", "Hint"};
}  // namespace names

// Every name above, for the fonts of the browser and Windows builds
// (tools/web/font_texts.cpp) and the test of the English texts.
inline constexpr auto allTargetNames = [] {
    // Every names:: entry one by one, in the namespace's order; a name added above but not here is
    // missing from allTargetNames.
    constexpr std::array others{names::ChestOfDrawers,
                                names::Desk,
                                names::UnderTheDesk,
                                names::Ceiling,
                                names::Window,
                                names::SunPicture,
                                names::Drawers,
                                names::Bed,
                                names::Clock,
                                names::UpperCupboard,
                                names::LowerCupboard,
                                names::Headboard,
                                names::Calendar,
                                names::Door,
                                names::LightSwitch,
                                names::TopOfTheChest,
                                names::Drawer,
                                names::RedMemo,
                                names::CloseTheDrawer,
                                names::TopDrawer,
                                names::Memo,
                                names::Photo,
                                names::Dish,
                                names::PenStand,
                                names::Wire,
                                names::Box,
                                names::DeskLamp,
                                names::DialLock,
                                names::Pattern,
                                names::Back,
                                names::Battery,
                                names::Pillow,
                                names::FootOfTheBed,
                                names::UnderTheBed,
                                names::BehindTheBed,
                                names::SoundMachine,
                                names::PinkBox,
                                names::PaperScrap,
                                names::Capsule,
                                names::Flowers,
                                names::MouseHole,
                                names::Curtains,
                                names::String,
                                names::Cupboard,
                                names::Close,
                                names::Tin,
                                names::Banknote,
                                names::Bundles,
                                names::GreenKey,
                                names::Light,
                                names::KanaLock,
                                names::Flower,
                                names::Stove,
                                names::Tap,
                                names::StoveCupboard,
                                names::DishCabinet,
                                names::Towel,
                                names::BackToTheBedroom,
                                names::GreenLock,
                                names::Shelf,
                                names::Toilet,
                                names::PottedPlant,
                                names::Kitchen,
                                names::ExitDoor,
                                names::Shoes,
                                names::ToiletSide,
                                names::UmbrellaStand,
                                names::ShoeCabinet,
                                names::RangeHood,
                                names::Buttons,
                                names::Filters,
                                names::Water,
                                names::TurnOffTheTap,
                                names::Sink,
                                names::Scissors,
                                names::Teapot,
                                names::Dishes,
                                names::InsideTheShelf,
                                names::CisternLid,
                                names::Pliers,
                                names::Lid,
                                names::TopOfTheCabinet,
                                names::SideDoor,
                                names::Hammer,
                                names::Brush,
                                names::Cloths,
                                names::Dials,
                                names::Dye,
                                names::CloseBox,
                                names::Hint};
    // The sum of the four lists' sizes: 4 strips, 4 dials, 15 items and the 90 entries of others
    // give 113.
    std::array<Bilingual, stripNames.size() + dialNames.size() + itemNames.size() + others.size()>
        all{};
    // The next free slot; since the size above is the sum of the lists, it reaches the end exactly
    // when all four are copied.
    std::size_t n = 0;
    // The strips first, then the dials, the items and the names; texts repeated across lists are
    // copied as they are, not merged.
    for (const auto& list :
         {std::span<const Bilingual>(stripNames), std::span<const Bilingual>(dialNames),
          std::span<const Bilingual>(itemNames), std::span<const Bilingual>(others)})
        for (const Bilingual& name : list) all[n++] = name;
    // The lambda is called at once, so the whole table is built at compile time as a constant.
    return all;
}();
