#include "presentation/inventory_bar.h"

#include "platform/platform.h"
#include "room/navigation.h"
#include "shell/assets.h"

namespace {

constexpr int None = -1;

struct Corner {
    int x, y;
};
// Cell i: two rows of eight 100 x 100 cells under the view area.
Corner cellCorner(int i) { return {100 * (i % 8), 400 + 100 * (i / 8)}; }

}  // namespace

// clang-format off
const std::array<ItemPictures, ItemCount> itemPictures{{
    //   Held  Stage2 Stage3 UsedUp
    {    2,    None,  None,  2    },  // Capsule
    {    3,    None,  None,  3    },  // Key
    {    0,    None,  None,  0    },  // Dye
    {    4,    None,  None,  None },  // Banknote: never used up
    {    5,    None,  None,  5    },  // GreenKey
    {    1,    None,  None,  1    },  // Scissors
    {    6,    None,  None,  6    },  // Hammer
    {    7,    None,  None,  7    },  // Pliers
    {    8,    9,     10,    None },  // Cup: empty, water, red water
    {    11,   None,  None,  11   },  // Pencil
    {    14,   12,    13,    13   },  // Wire: straight, bent, shaped
    {    15,   None,  None,  15   },  // Battery
    {    16,   19,    None,  None },  // NumberMemo: plain, revealed
    {    17,   20,    None,  None },  // RedMemo: plain, revealed
    {    18,   None,  None,  18   },  // Picture
}};
// clang-format on

int itemPicture(ItemId item) {
    const ItemPictures& p = itemPictures[static_cast<std::size_t>(item)];
    switch (game.itemState[item]) {
        case ItemState::Held:
            return p.held;
        case ItemState::Stage2:
            return p.stage2;
        case ItemState::Stage3:
            return p.stage3;
        case ItemState::UsedUp:
            return p.usedUp;
        case ItemState::None:
            break;
    }
    return None;
}

void drawEdgeStrips() {
    const Neighbours& n = navigationTable[static_cast<std::size_t>(game.currentView)];
    setBlend(1, 128);
    if (n.up != -1) drawRect(0, 0, 800, 30, 0xFFFFFF, 1);
    if (n.down != -1) drawRect(0, 370, 800, 400, 0xFFFFFF, 1);
    if (n.left != -1) drawRect(0, 0, 30, 400, 0xFFFFFF, 1);
    if (n.right != -1) drawRect(770, 0, 800, 400, 0xFFFFFF, 1);
    setBlend(0, 0);
}

void drawInventoryBar() {
    drawRect(0, 400, 800, 600, 0x000000, 1);
    for (int i = 0; i < ItemCount; ++i) {
        const auto item = static_cast<ItemId>(i);
        const int icon = itemPicture(item);
        if (icon == None) continue;
        const auto [x, y] = cellCorner(i);
        const Handle image = assets.iconImage[static_cast<std::size_t>(icon)];
        if (game.itemState[item] == ItemState::UsedUp) {
            setBlend(1, 128);
            drawImage(x, y, image, 0);
            setBlend(0, 0);
        } else {
            drawImage(x, y, image, 0);
        }
    }
    // The frame goes on top, over the selected icon's edge.
    if (game.selectedItem != ItemId::NoItem) {
        const auto [x, y] = cellCorner(static_cast<int>(game.selectedItem));
        drawRect(x, y, x + 100, y + 100, 0xFFFFFF, 0);
    }
}

void drawCloseUpWindow() {
    if (game.closeUpItem == ItemId::NoItem) return;
    const int picture = itemPicture(game.closeUpItem);
    if (picture != None) drawImage(200, 0, assets.itemImage[static_cast<std::size_t>(picture)], 0);
    drawRect(550, 0, 600, 50, 0x808080, 1);
    drawRect(200, 0, 600, 400, 0x808080, 0);
}
