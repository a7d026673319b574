/*
 * Turns each fresh mouse press into one play-scene action: walking through an edge strip, closing
 * or using the close-up, selecting or enlarging an item, or running the current view's rules.
 * dispatchClick tests these in a fixed order, so earlier areas take the click first.
 */
#include "room/navigation.h"

#include "interactions/rule_tables.h"
#include "room/rect.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

namespace {

using namespace layout;

bool closeUpOpen() { return game.closeUpItem != ItemId::NoItem; }

// Walks through the first strip under the pointer that has a neighbour.
bool walkThroughStrip(int x, int y) {
    const Neighbours& n = navigationTable[static_cast<std::size_t>(game.currentView)];
    for (const Strip& strip : stripsOf(n)) {
        if (strip.to != NoStrip && strip.area.contains(x, y)) {
            game.currentView = static_cast<ViewId>(strip.to);
            return true;
        }
    }
    return false;
}

// First click on an item selects it, the next opens (or replaces) its close-up.
void clickInventoryCell(int x, int y) {
    // Cell number is item number, e.g. (150, 450) gives cell 1, the Key.
    const auto item = static_cast<ItemId>(cellAt(x, y));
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
    // Strips are inactive while a close-up is open, because the top and bottom strips cross its
    // window.
    if (!closeUpOpen() && walkThroughStrip(x, y)) return;
    if (DeadCell.contains(x, y)) return;
    if (closeUpOpen()) {
        if (CloseBox.contains(x, y)) {
            game.closeUpItem = ItemId::NoItem;
            return;
        }
        if (CloseUpWindow.contains(x, y)) {
            // Other clicks inside the window run the shown item's rules, never the view's.
            runRules(itemRules[static_cast<std::size_t>(game.closeUpItem)]);
            return;
        }
    }
    if (InventoryBar.contains(x, y)) {
        clickInventoryCell(x, y);
        return;
    }
    if (!closeUpOpen()) runRules(viewRules[static_cast<std::size_t>(game.currentView)]);
}
