// The one record of a play-through's progress. The rules read and write its
// fields directly; the drawing code only reads them.
#pragma once

#include <array>
#include <cstdint>

#include "room/views.h"

// The items; item i lives in inventory cell i. NoItem is the "none" of
// selectedItem and closeUpItem.
enum class ItemId : std::int8_t {
    NoItem = -1,
    Capsule = 0,
    Key = 1,
    Dye = 2,
    Banknote = 3,
    GreenKey = 4,
    Scissors = 5,
    Hammer = 6,
    Pliers = 7,
    Cup = 8,
    Pencil = 9,
    Wire = 10,
    Battery = 11,
    NumberMemo = 12,
    RedMemo = 13,
    Picture = 14,
    Count  // not an item: how many there are
};
constexpr int ItemCount = static_cast<int>(ItemId::Count);

// The form of an item. The numbers are fixed: a positive state means that the
// player has the item and its cell reacts to clicks.
enum class ItemState : std::int8_t {
    UsedUp = -1,
    None = 0,
    Held = 1,
    Stage2 = 2,
    Stage3 = 3,
};

// The later forms, named for the items that have them.
namespace stage {
constexpr ItemState CupWater = ItemState::Stage2;      // the pen stand holds water
constexpr ItemState CupRedWater = ItemState::Stage3;   // ... water reddened by the dye
constexpr ItemState WireBent = ItemState::Stage2;      // bent once with the pliers
constexpr ItemState WireShaped = ItemState::Stage3;    // bent like the picture: a key
constexpr ItemState MemoRevealed = ItemState::Stage2;  // a memo's hidden text shows
}  // namespace stage

constexpr bool isPositive(ItemState s) { return static_cast<std::int8_t>(s) > 0; }

// itemState indexed by ItemId, so that rules read game.itemState[ItemId::Cup].
struct ItemStates {
    std::array<ItemState, ItemCount> cells{};
    ItemState& operator[](ItemId id) { return cells[static_cast<std::size_t>(id)]; }
    const ItemState& operator[](ItemId id) const { return cells[static_cast<std::size_t>(id)]; }
};

// An 8-bit flag: 0 false, anything else true. Writers store 1.
using Flag = std::uint8_t;

// The fields in the order the game has always kept them; room/game_fields.h
// lists each once more with its name and range, for everything that walks
// over the whole record (reset, save, frame key, replay tool).
struct GameState {
    std::uint32_t clickCount;  // presses counted in play; stops at its top
    ItemStates itemState;
    View currentView;
    Flag innerDoorUnlocked;               // the key turned in the door to room two
    Flag waterRunning;                    // the tap runs
    ItemId closeUpItem;                   // the item shown in the close-up window, or NoItem
    Flag stringCut;                       // the string round the upper cupboard is cut
    Flag soundMachinePowered;             // the battery is in the sound machine
    ItemId selectedItem;                  // the item framed in the bar, or NoItem
    Flag greenLockOpen;                   // the green padlock on the toilet door is open
    Flag digitLockSolved;                 // the box on the desk is open
    std::array<std::int8_t, 4> kanaDial;  // the kana lock's dials, left to right
    // The detail toggles: each makes its view show its detail picture.
    Flag zoom34;                           // the shelf over the toilet is open
    Flag zoom4;                            // the chest's drawer is open
    Flag zoom10;                           // the pillow is lifted
    Flag zoom16;                           // the upper cupboard is open (once the string is cut)
    std::array<std::int8_t, 4> digitDial;  // the digit lock's dials, left to right
    Flag zoom31;                           // the cupboard under the stove is open
    Flag zoom32;                           // the dish cabinet is open
    Flag exitUnlocked;                     // the shaped wire opened the exit door's lock
    Flag zoom17;                           // the lower cupboard is open
    Flag kanaLockSolved;                   // the pink box on the headboard is open
    // Where the player walked into each close view from, so that its back
    // strip leads there; -1 where the way back is the navigation table's own.
    std::array<View, ViewCount> cameFrom;
    Flag combineTaught;  // Pomurin has told how two items are combined
};

extern GameState game;

// New-game values for every field above. Touches nothing else (the play
// scene's fade-in is the scenes' startNewGame).
void resetGameState();

// "I taken": the item has been picked up, whatever its state now.
inline bool taken(ItemId id) { return game.itemState[id] != ItemState::None; }
