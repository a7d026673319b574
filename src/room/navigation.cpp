#include "room/navigation.h"

#include "interactions/handler_tables.h"
#include "room/rect.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

namespace {

constexpr std::int32_t No = -1;

}  // namespace

// Up, down, left, right. The walls of each room form a ring through the side
// strips; every close view leads back down to where it is entered from.
const std::array<Neighbours, ViewCount> navigationTable{{
    {No, No, 3, 1},    // 0  wall
    {No, No, 0, 2},    // 1  wall
    {No, No, 1, 3},    // 2  wall
    {No, No, 2, 0},    // 3  wall
    {No, 0, No, No},   // 4  chest of drawers
    {No, 4, No, No},   // 5  top of the chest
    {No, 0, No, No},   // 6  desk
    {No, 6, No, No},   // 7  box on the desk
    {No, 7, No, No},   // 8  digit lock
    {No, 0, No, No},   // 9  under the desk
    {No, 2, No, No},   // 10 bed
    {No, 10, No, No},  // 11 foot of the bed
    {No, 10, No, No},  // 12 under the bed
    {No, 10, No, No},  // 13 behind the bed
    {No, 1, No, No},   // 14 window
    {No, 14, No, No},  // 15 corner under the window
    {No, 3, No, No},   // 16 the string
    {No, 3, No, No},   // 17 below the string
    {No, 16, No, No},  // 18 what the string held shut
    {No, 3, No, No},   // 19 door to room two
    {No, 0, No, No},   // 20 ceiling
    {No, 10, No, No},  // 21 sound machine
    {No, 10, No, No},  // 22 box on the headboard
    {No, 22, No, No},  // 23 kana lock
    {No, No, 27, 25},  // 24 wall
    {No, No, 24, 26},  // 25 wall
    {No, No, 25, 27},  // 26 wall
    {No, No, 26, 24},  // 27 wall
    {No, 24, No, No},  // 28 stove
    {No, 28, No, No},  // 29 above the stove
    {No, 24, No, No},  // 30 tap
    {No, 24, No, No},  // 31 cupboard
    {No, 24, No, No},  // 32 cabinet
    {No, 26, No, No},  // 33 toilet
    {No, 26, No, No},  // 34 shelf over the toilet
    {No, 34, No, No},  // 35 on the shelf
    {No, 27, No, No},  // 36 shoes
    {No, 27, No, No},  // 37 exit door
    {No, 37, No, No},  // 38 shoe cabinet
    {No, 38, No, No},  // 39 in the cabinet
    {No, 38, No, No},  // 40 on top of the cabinet
}};

namespace {

constexpr Rect TopStrip{0, 800, 0, 30};
constexpr Rect BottomStrip{0, 800, 370, 400};
constexpr Rect LeftStrip{0, 30, 0, 400};
constexpr Rect RightStrip{770, 800, 0, 400};
constexpr Rect DeadCell{700, 800, 500, 600};
constexpr Rect CloseBox{550, 600, 0, 50};
constexpr Rect CloseUpWindow{200, 600, 0, 400};
constexpr Rect InventoryBar{0, 800, 400, 600};

bool closeUpOpen() { return game.closeUpItem != ItemId::NoItem; }

// Walks through the first strip under the pointer that has a neighbour.
bool walkThroughStrip(int x, int y) {
    const Neighbours& n = navigationTable[static_cast<std::size_t>(game.currentView)];
    const struct {
        const Rect& area;
        std::int32_t to;
    } strips[] = {
        {TopStrip, n.up}, {BottomStrip, n.down}, {LeftStrip, n.left}, {RightStrip, n.right}};
    for (const auto& strip : strips) {
        if (strip.to != No && strip.area.contains(x, y)) {
            game.currentView = static_cast<ViewId>(strip.to);
            return true;
        }
    }
    return false;
}

// First click on an item selects it, the next opens (or replaces) its close-up.
void clickInventoryCell(int x, int y) {
    const int cell = ((y - 400) / 100) * 8 + x / 100;
    const auto item = static_cast<ItemId>(cell);
    if (!isPositive(game.itemState[item])) return;
    if (game.selectedItem == item)
        game.closeUpItem = item;
    else
        game.selectedItem = item;
}

}  // namespace

void dispatchClick() {
    if (clickEdge() != ClickEdge::Pressed) return;
    if (game.clickCount < UINT32_MAX) ++game.clickCount;
    const int x = shell.mouseX, y = shell.mouseY;
    if (!closeUpOpen() && walkThroughStrip(x, y)) return;
    if (DeadCell.contains(x, y)) return;
    if (closeUpOpen()) {
        if (CloseBox.contains(x, y)) {
            game.closeUpItem = ItemId::NoItem;
            return;
        }
        if (CloseUpWindow.contains(x, y)) {
            closeUpClickHandlers[static_cast<std::size_t>(game.closeUpItem)]();
            return;
        }
    }
    if (InventoryBar.contains(x, y)) {
        clickInventoryCell(x, y);
        return;
    }
    if (!closeUpOpen()) viewClickHandlers[static_cast<std::size_t>(game.currentView)]();
}
