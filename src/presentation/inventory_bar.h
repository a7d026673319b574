// The play scene's controls over the view picture: the edge strips, the
// inventory bar and the close-up window.
#pragma once

#include <array>

#include "presentation/picture_numbers.h"
#include "room/game_state.h"

// The form (icon and close-up picture) of each item in inventory order, per
// state: Held, Stage2, Stage3; NoIcon where the item has no such state. A
// used-up item keeps the icon of its last form, half transparent.
struct ItemPictures {
    int held, stage2, stage3, usedUp;
};
constexpr int NoIcon = -1;

// clang-format off
inline constexpr auto itemPictures = std::to_array<ItemPictures>({
    // Held                    Stage2                    Stage3               UsedUp
    {form::Capsule,            NoIcon,                   NoIcon,              form::Capsule},
    {form::Key,                NoIcon,                   NoIcon,              form::Key},
    {form::Dye,                NoIcon,                   NoIcon,              form::Dye},
    {form::Banknote,           NoIcon,                   NoIcon,              NoIcon},  // never used up
    {form::GreenKey,           NoIcon,                   NoIcon,              form::GreenKey},
    {form::Scissors,           NoIcon,                   NoIcon,              form::Scissors},
    {form::Hammer,             NoIcon,                   NoIcon,              form::Hammer},
    {form::Pliers,             NoIcon,                   NoIcon,              form::Pliers},
    {form::CupEmpty,           form::CupWater,           form::CupRedWater,   NoIcon},
    {form::Pencil,             NoIcon,                   NoIcon,              form::Pencil},
    {form::WireStraight,       form::WireBentOnce,       form::WireShaped,    form::WireShaped},
    {form::Battery,            NoIcon,                   NoIcon,              form::Battery},
    {form::NumberMemo,         form::NumberMemoRevealed, NoIcon,              NoIcon},
    {form::RedMemo,            form::RedMemoRevealed,    NoIcon,              NoIcon},
    {form::Picture,            NoIcon,                   NoIcon,              form::Picture},
});
// clang-format on
static_assert(itemPictures.size() == ItemCount, "itemPictures: one row per item");

// The picture number of an item in its current form, or NoIcon (not found, or a form
// the item never takes).
int itemPicture(ItemId item);

void drawEdgeStrips();
void drawInventoryBar();
void drawCloseUpWindow();
// The close box's cross (drawn by drawCloseUpWindow).
void drawCloseCross();
