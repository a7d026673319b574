// The icon and close-up picture of every item in every form.
#include <gtest/gtest.h>

#include "presentation/inventory_bar.h"
#include "room/game_state.h"

// Some forms share one picture number; Held and UsedUp keep the same one for most items. The wire
// is different: Held shows 14, Stage2 shows 12, and Stage3 and UsedUp both show 13. A form with no
// picture, such as any item in state None or the banknote beyond Held, yields -1.
TEST(ItemPictures, EachFormHasItsNumber) {
    using enum ItemId;
    using S = ItemState;
    const struct {
        ItemId item;
        ItemState state;
        int picture;
    } cases[] = {
        {Capsule, S::Held, 2},       {Capsule, S::UsedUp, 2},   {Key, S::Held, 3},
        {Key, S::UsedUp, 3},         {Dye, S::Held, 0},         {Dye, S::UsedUp, 0},
        {Banknote, S::Held, 4},      {GreenKey, S::Held, 5},    {GreenKey, S::UsedUp, 5},
        {Scissors, S::Held, 1},      {Scissors, S::UsedUp, 1},  {Hammer, S::Held, 6},
        {Hammer, S::UsedUp, 6},      {Pliers, S::Held, 7},      {Pliers, S::UsedUp, 7},
        {Cup, S::Held, 8},           {Cup, S::Stage2, 9},       {Cup, S::Stage3, 10},
        {Pencil, S::Held, 11},       {Pencil, S::UsedUp, 11},   {Wire, S::Held, 14},
        {Wire, S::Stage2, 12},       {Wire, S::Stage3, 13},     {Wire, S::UsedUp, 13},
        {Battery, S::Held, 15},      {Battery, S::UsedUp, 15},  {NumberMemo, S::Held, 16},
        {NumberMemo, S::Stage2, 19}, {RedMemo, S::Held, 17},    {RedMemo, S::Stage2, 20},
        {Picture, S::Held, 18},      {Picture, S::UsedUp, 18},  {Capsule, S::None, -1},
        {Cup, S::None, -1},          {Banknote, S::Stage2, -1}, {Banknote, S::UsedUp, -1},
    };
    for (const auto& c : cases) {
        // itemPicture reads the item's state from the game, so each case resets it and sets only
        // that one state.
        resetGameState();
        game.itemState[c.item] = c.state;
        EXPECT_EQ(itemPicture(c.item), c.picture)
            << static_cast<int>(c.item) << " in state " << static_cast<int>(c.state);
    }
}
