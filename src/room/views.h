// The forty-one views, named by what they show. The values are the view
// numbers that the navigation table, the rule tables and the picture rules
// are indexed by: walls 0..3 (room one) and 24..27 (room two), every other
// view a close view.
#pragma once

#include <cstddef>
#include <cstdint>

enum class View : std::int8_t {
    // Room one, the bedroom: its four walls...
    DeskWall = 0,      // the desk, the small chest of drawers, the window's corner
    WindowWall = 1,    // the tall window and the foot of the bed
    BedWall = 2,       // the bed and the corner cupboard
    CupboardWall = 3,  // the corner cupboard, the door to room two, the chest
    // ...and its close views.
    Chest = 4,           // the chest of drawers; detail: its drawer open
    ChestTop = 5,        // the top of the chest, where the number memo lies
    Desk = 6,            // the desk top: the pen stand with the pencil, the wire
    LockBox = 7,         // the patterned box with the digit lock
    DigitLock = 8,       // the digit lock's dials
    UnderDesk = 9,       // the space under the desk
    Bed = 10,            // the bed; detail: under the pillow
    BedFoot = 11,        // the foot of the bed
    UnderBed = 12,       // under the bed
    BehindBed = 13,      // behind the bed, where the capsule lies
    Window = 14,         // the tall window with the kana blocks on its sill
    MouseHole = 15,      // the floor corner under the window
    UpperCupboard = 16,  // the cupboard's upper doors, tied with a string
    LowerCupboard = 17,  // the cupboard's lower doors
    MoneyTin = 18,       // inside the money tin of the upper cupboard
    InnerDoor = 19,      // the door to room two
    Ceiling = 20,        // the ceiling fixture with the green key
    SoundMachine = 21,   // the sound machine on the headboard
    KanaBox = 22,        // the pink box on the headboard
    KanaLock = 23,       // the kana lock's dials
    // Room two, the kitchen and the entrance: its four walls...
    KitchenWall = 24,      // the stove, the tap, the cupboards
    BedroomDoorWall = 25,  // the door back to room one
    ToiletWall = 26,       // the toilet door with its green padlock
    EntranceWall = 27,     // the exit door and the shoes; the player enters here
    // ...and its close views.
    Stove = 28,          // the stove
    RangeHood = 29,      // above the stove
    Tap = 30,            // the sink's tap
    StoveCupboard = 31,  // the cupboard under the stove; detail: open
    DishCabinet = 32,    // the dish cabinet; detail: open
    Toilet = 33,         // the toilet
    ToiletShelf = 34,    // the shelf over the toilet; detail: open
    CisternLid = 35,     // on the cistern's lid, where the pliers lie
    Shoes = 36,          // the shoes by the door
    ExitDoor = 37,       // the exit door
    ShoeCabinet = 38,    // the shoe cabinet beside the exit door
    ShoeDrawer = 39,     // in the shoe cabinet's drawer, where the hammer lies
    CabinetTop = 40,     // on top of the shoe cabinet
    Count                // not a view: how many there are
};
constexpr int ViewCount = static_cast<int>(View::Count);

// The table index of a view, and the view of an index (for the loops over
// every view and for the numbers of the replay tool and the save file).
constexpr std::size_t indexOf(View v) { return static_cast<std::size_t>(v); }
constexpr View viewAt(int n) { return static_cast<View>(n); }
constexpr bool isView(int n) { return n >= 0 && n < ViewCount; }
