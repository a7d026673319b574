// The click dispatch of the play scene: a press goes to one place, or to
// none, in this order: the edge strips, the dead cell, the close-up window,
// the inventory bar, the view's rules (interactions/targets.h, `targetAt`,
// says which). The dead cell gives a hint instead while the hint sign shows
// in it.
#include "interactions/dispatch.h"

#include "interactions/hints.h"
#include "interactions/rule_tables.h"
#include "interactions/targets.h"
#include "presentation/click_mark.h"
#include "presentation/speech.h"
#include "room/frame_input.h"
#include "room/layout.h"
#include "room/navigation.h"

namespace {

using namespace layout;

bool closeUpOpen() { return game.closeUpItem != ItemId::NoItem; }

// How two items are combined: look at one closely, then use the other on it.
constexpr int TeachCombining = 167;

// Walks through a strip; the message line of the view left behind goes
// with it.
void walkThroughStrip(int side) {
    game.currentView = stripsOf(neighboursOf(game.currentView))[static_cast<std::size_t>(side)].to;
    clearMessage();
}

// First click on an item selects it, the next opens (or replaces) its
// close-up; a click on a cell without an item in hand lets go of the
// selection. The first time in a game that the player picks another item
// while one is selected (and no close-up is open), Pomurin tells how two
// items are combined.
void clickInventoryCell(int x, int y) {
    const auto item = static_cast<ItemId>(cellAt(x, y));
    if (!isPositive(game.itemState[item])) {
        deselect();
        return;
    }
    if (game.selectedItem == item) {
        game.closeUpItem = item;
        return;
    }
    if (game.selectedItem != ItemId::NoItem && !closeUpOpen() && game.combineTaught == 0) {
        game.combineTaught = 1;
        say(TeachCombining);
    }
    game.selectedItem = item;
}

}  // namespace

Outcome dispatchClick() {
    if (clickEdge() != ClickEdge::Pressed) return Outcome::Done;
    if (game.clickCount < UINT32_MAX) ++game.clickCount;
    const int x = input.mouseX, y = input.mouseY;
    if (ViewArea.contains(x, y))
        markClick(x, y);  // every click on the picture shows where it landed
    const Target target = targetAt(x, y, input.tolerance);
    switch (target.kind) {
        case TargetKind::Strip:
            walkThroughStrip(target.index);
            return Outcome::Done;
        case TargetKind::HintSign:
            giveHint();  // the sign shows only when the player seems stuck
            return Outcome::Done;
        case TargetKind::CloseBox:
            game.closeUpItem = ItemId::NoItem;
            return Outcome::Done;
        case TargetKind::CloseUp:
            return runRules(itemRules[static_cast<std::size_t>(game.closeUpItem)]);
        case TargetKind::Item:
        case TargetKind::EmptyCell:
            clickInventoryCell(x, y);
            return Outcome::Done;
        case TargetKind::Thing:
        case TargetKind::Dial:
            return runRules(viewRules[indexOf(game.currentView)]);
        case TargetKind::Nothing:
            break;
    }
    return Outcome::Done;
}
