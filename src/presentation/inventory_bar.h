// The play scene's controls over the view picture: the edge strips, the
// inventory bar and the close-up window.
#pragma once

#include <array>

#include "room/game_state.h"

// The icon (and close-up picture: they share numbers) of each item per form:
// Held, Stage2, Stage3; NoIcon where the item has no such form. A used-up
// item keeps the icon of its last form, half transparent.
struct ItemPictures {
    int held, stage2, stage3, usedUp;
};
constexpr int NoIcon = -1;

// clang-format off
inline constexpr auto itemPictures = std::to_array<ItemPictures>({
    //   Held  Stage2 Stage3 UsedUp
    {    2,    NoIcon,  NoIcon,  2    },  // Capsule
    {    3,    NoIcon,  NoIcon,  3    },  // Key
    {    0,    NoIcon,  NoIcon,  0    },  // Dye
    {    4,    NoIcon,  NoIcon,  NoIcon },  // Banknote: never used up
    {    5,    NoIcon,  NoIcon,  5    },  // GreenKey
    {    1,    NoIcon,  NoIcon,  1    },  // Scissors
    {    6,    NoIcon,  NoIcon,  6    },  // Hammer
    {    7,    NoIcon,  NoIcon,  7    },  // Pliers
    {    8,    9,     10,    NoIcon },  // Cup: empty, water, red water
    {    11,   NoIcon,  NoIcon,  11   },  // Pencil
    {    14,   12,    13,    13   },  // Wire: straight, bent, shaped
    {    15,   NoIcon,  NoIcon,  15   },  // Battery
    {    16,   19,    NoIcon,  NoIcon },  // NumberMemo: plain, revealed
    {    17,   20,    NoIcon,  NoIcon },  // RedMemo: plain, revealed
    {    18,   NoIcon,  NoIcon,  18   },  // Picture
});
// clang-format on
static_assert(itemPictures.size() == ItemCount);

// The picture number of an item in its current form, or NoIcon (not found, or a form
// the item never takes).
int itemPicture(ItemId item);

void drawEdgeStrips();
void drawInventoryBar();
void drawCloseUpWindow();
