// Walking between views through the edge strips.
#pragma once

#include <array>
#include <cstdint>

#include "room/game_state.h"
#include "room/layout.h"

// The "no strip on that side" of the table.
constexpr View NoStrip{-1};

struct Neighbours {
    View up, down, left, right;  // NoStrip: none on that side
};

// Up, down, left, right. The walls of each room form a ring through the side
// strips; every close view leads back down to where it is entered from.
inline constexpr auto navigationTable = std::to_array<Neighbours>({
    {NoStrip, NoStrip, View::CupboardWall, View::WindowWall},       // 0 DeskWall
    {NoStrip, NoStrip, View::DeskWall, View::BedWall},              // 1 WindowWall
    {NoStrip, NoStrip, View::WindowWall, View::CupboardWall},       // 2 BedWall
    {NoStrip, NoStrip, View::BedWall, View::DeskWall},              // 3 CupboardWall
    {NoStrip, View::DeskWall, NoStrip, NoStrip},                    // 4 Chest
    {NoStrip, View::Chest, NoStrip, NoStrip},                       // 5 ChestTop
    {NoStrip, View::DeskWall, NoStrip, NoStrip},                    // 6 Desk
    {NoStrip, View::Desk, NoStrip, NoStrip},                        // 7 LockBox
    {NoStrip, View::LockBox, NoStrip, NoStrip},                     // 8 DigitLock
    {NoStrip, View::DeskWall, NoStrip, NoStrip},                    // 9 UnderDesk
    {NoStrip, View::BedWall, NoStrip, NoStrip},                     // 10 Bed
    {NoStrip, View::Bed, NoStrip, NoStrip},                         // 11 BedFoot
    {NoStrip, View::Bed, NoStrip, NoStrip},                         // 12 UnderBed
    {NoStrip, View::Bed, NoStrip, NoStrip},                         // 13 BehindBed
    {NoStrip, View::WindowWall, NoStrip, NoStrip},                  // 14 Window
    {NoStrip, View::Window, NoStrip, NoStrip},                      // 15 MouseHole
    {NoStrip, View::CupboardWall, NoStrip, NoStrip},                // 16 UpperCupboard
    {NoStrip, View::CupboardWall, NoStrip, NoStrip},                // 17 LowerCupboard
    {NoStrip, View::UpperCupboard, NoStrip, NoStrip},               // 18 MoneyTin
    {NoStrip, View::CupboardWall, NoStrip, NoStrip},                // 19 InnerDoor
    {NoStrip, View::DeskWall, NoStrip, NoStrip},                    // 20 Ceiling
    {NoStrip, View::Bed, NoStrip, NoStrip},                         // 21 SoundMachine
    {NoStrip, View::Bed, NoStrip, NoStrip},                         // 22 KanaBox
    {NoStrip, View::KanaBox, NoStrip, NoStrip},                     // 23 KanaLock
    {NoStrip, NoStrip, View::EntranceWall, View::BedroomDoorWall},  // 24 KitchenWall
    {NoStrip, NoStrip, View::KitchenWall, View::ToiletWall},        // 25 BedroomDoorWall
    {NoStrip, NoStrip, View::BedroomDoorWall, View::EntranceWall},  // 26 ToiletWall
    {NoStrip, NoStrip, View::ToiletWall, View::KitchenWall},        // 27 EntranceWall
    {NoStrip, View::KitchenWall, NoStrip, NoStrip},                 // 28 Stove
    {NoStrip, View::Stove, NoStrip, NoStrip},                       // 29 RangeHood
    {NoStrip, View::KitchenWall, NoStrip, NoStrip},                 // 30 Tap
    {NoStrip, View::KitchenWall, NoStrip, NoStrip},                 // 31 StoveCupboard
    {NoStrip, View::KitchenWall, NoStrip, NoStrip},                 // 32 DishCabinet
    {NoStrip, View::ToiletWall, NoStrip, NoStrip},                  // 33 Toilet
    {NoStrip, View::ToiletWall, NoStrip, NoStrip},                  // 34 ToiletShelf
    {NoStrip, View::ToiletShelf, NoStrip, NoStrip},                 // 35 CisternLid
    {NoStrip, View::EntranceWall, NoStrip, NoStrip},                // 36 Shoes
    {NoStrip, View::EntranceWall, NoStrip, NoStrip},                // 37 ExitDoor
    {NoStrip, View::ExitDoor, NoStrip, NoStrip},                    // 38 ShoeCabinet
    {NoStrip, View::ShoeCabinet, NoStrip, NoStrip},                 // 39 ShoeDrawer
    {NoStrip, View::ShoeCabinet, NoStrip, NoStrip},                 // 40 CabinetTop
});
static_assert(navigationTable.size() == ViewCount, "navigationTable: one row per view");

// The four edge strips of a view in the order a click tests them (and they
// are drawn): up, down, left, right.
struct Strip {
    Rect area;
    View to;  // NoStrip: not shown, not walked through
};
constexpr std::array<Strip, 4> stripsOf(const Neighbours& n) {
    return {{{layout::TopStrip, n.up},
             {layout::BottomStrip, n.down},
             {layout::LeftStrip, n.left},
             {layout::RightStrip, n.right}}};
}

// A close view's way back: the view the player walked into it from, or the
// table's own where it was entered by that (or before anything was noted).
inline View backOf(View v) {
    const View down = navigationTable[indexOf(v)].down;
    const View from = game.cameFrom[indexOf(v)];
    return down != NoStrip && from != NoStrip ? from : down;
}

// The neighbours of a view as its strips lead now.
inline Neighbours neighboursOf(View v) {
    Neighbours n = navigationTable[indexOf(v)];
    n.down = backOf(v);
    return n;
}

// A rule walks from `from` to `to`. Walking into a close view remembers where
// from; walking out of a view inside it (the opened lock back to its box)
// does not, and neither does walking to a wall.
inline void noteEntrance(View from, View to) {
    if (navigationTable[indexOf(to)].down == NoStrip) return;
    for (View v = from; v != NoStrip; v = navigationTable[indexOf(v)].down)
        if (v == to) return;
    game.cameFrom[indexOf(to)] = from;
}
