// The one record of a play-through's progress. The rules read and write its
// fields directly; the drawing code only reads them.
#pragma once

#include <array>
#include <cstdint>

// The fifteen items; item i lives in inventory cell i. NoItem is the "none"
// of selectedItem and closeUpItem.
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
};
constexpr int ItemCount = 15;

// The form of an item. The numbers are fixed: a positive state means that the
// player has the item and its cell reacts to clicks.
enum class ItemState : std::int8_t {
    UsedUp = -1,
    None = 0,
    Held = 1,
    Stage2 = 2,
    Stage3 = 3,
};

constexpr bool isPositive(ItemState s) { return static_cast<std::int8_t>(s) > 0; }

// itemState indexed by ItemId, so that rules read game.itemState[ItemId::Cup].
struct ItemStates {
    std::array<ItemState, ItemCount> cells{};
    ItemState& operator[](ItemId id) { return cells[static_cast<std::size_t>(id)]; }
    const ItemState& operator[](ItemId id) const { return cells[static_cast<std::size_t>(id)]; }
};

// The forty-one views: walls 0..3 (room one) and 24..27 (room two), every
// other view a close view.
using ViewId = std::int8_t;
constexpr int ViewCount = 41;

// An 8-bit flag: 0 false, anything else true. Writers store 1.
using Flag = std::uint8_t;

struct GameState {
    std::uint32_t clickCount;
    ItemStates itemState;
    ViewId currentView;
    Flag innerDoorUnlocked;
    Flag waterRunning;
    ItemId closeUpItem;
    Flag stringCut;
    Flag soundMachinePowered;
    ItemId selectedItem;
    Flag greenLockOpen;
    Flag digitLockSolved;
    std::array<std::int8_t, 4> kanaDial;
    Flag zoom34;
    Flag zoom4;
    Flag zoom10;
    Flag zoom16;
    std::array<std::int8_t, 4> digitDial;
    Flag zoom31;
    Flag zoom32;
    Flag exitUnlocked;
    Flag zoom17;
    Flag kanaLockSolved;
};

extern GameState game;

// New-game values for every field above. Touches nothing else (the play
// scene's fade-in is the scenes' startNewGame).
void resetGameState();

// "I taken": the item has been picked up, whatever its state now.
inline bool taken(ItemId id) { return game.itemState[id] != ItemState::None; }
