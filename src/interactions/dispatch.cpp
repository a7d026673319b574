// The click dispatch of the play scene: a press goes to one place, or to
// none, in this order: the edge strips, the dead cell, the close-up window,
// the inventory bar, the view's rules.
#include "interactions/dispatch.h"

#include "interactions/rule_tables.h"
#include "room/frame_input.h"
#include "room/layout.h"
#include "room/navigation.h"

namespace {

using namespace layout;

bool closeUpOpen() { return game.closeUpItem != ItemId::NoItem; }

// Walks through the first strip under the pointer that has a neighbour.
bool walkThroughStrip(int x, int y) {
    const Neighbours& n = navigationTable[indexOf(game.currentView)];
    for (const Strip& strip : stripsOf(n)) {
        if (strip.to != NoStrip && strip.area.contains(x, y)) {
            game.currentView = strip.to;
            return true;
        }
    }
    return false;
}

// First click on an item selects it, the next opens (or replaces) its close-up.
void clickInventoryCell(int x, int y) {
    const auto item = static_cast<ItemId>(cellAt(x, y));
    if (!isPositive(game.itemState[item])) return;
    if (game.selectedItem == item)
        game.closeUpItem = item;
    else
        game.selectedItem = item;
}

}  // namespace

Outcome dispatchClick() {
    if (clickEdge() != ClickEdge::Pressed) return Outcome::Done;
    if (game.clickCount < UINT32_MAX) ++game.clickCount;
    const int x = input.mouseX, y = input.mouseY;
    if (!closeUpOpen() && walkThroughStrip(x, y)) return Outcome::Done;
    if (DeadCell.contains(x, y)) return Outcome::Done;
    if (closeUpOpen()) {
        if (CloseBox.contains(x, y)) {
            game.closeUpItem = ItemId::NoItem;
            return Outcome::Done;
        }
        if (CloseUpWindow.contains(x, y))
            return runRules(itemRules[static_cast<std::size_t>(game.closeUpItem)]);
    }
    if (InventoryBar.contains(x, y)) {
        clickInventoryCell(x, y);
        return Outcome::Done;
    }
    if (closeUpOpen()) return Outcome::Done;
    return runRules(viewRules[indexOf(game.currentView)]);
}
