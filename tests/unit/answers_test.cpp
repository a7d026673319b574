// A world that answers: back leads to where the player came from, the way is
// shown by arrows that cover nothing, a walk clears the last remark, every
// click on the picture leaves a mark, an empty cell lets go of the selection,
// Pomurin tells once how to combine, and the selected cell stands out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "dispatch_click.h"
#include "interactions/dispatch.h"
#include "interactions/entrances.h"
#include "interactions/way_arrows.h"
#include "platform/headless.h"
#include "presentation/asset_catalogue.h"
#include "presentation/click_mark.h"
#include "presentation/inventory_bar.h"
#include "presentation/speech.h"
#include "room/frame_input.h"
#include "room/layout.h"
#include "room/navigation.h"

namespace {

using enum ItemId;

// The middle of the back strip.
constexpr Point Back{400, 390};

void freshGame() {
    resetGameState();
    resetClickMark();
    speech.currentVoice = speech.pendingVoice = -1;
    clearMessage();
}

}  // namespace

TEST(WayBack, LeadsToTheViewTheCloseViewWasEnteredFrom) {
    const struct {
        const char* what;
        View start;
        std::initializer_list<Point> clicks;  // the walk, then the back strip's clicks
        std::initializer_list<View> backTo;   // where each click of back leads
    } walks[] = {
        {"the bed from the window wall", View::WindowWall, {{600, 300}}, {View::WindowWall}},
        {"the bed from the bed wall", View::BedWall, {{300, 300}}, {View::BedWall}},
        {"the foot of the bed, then the bed from the window wall",
         View::WindowWall,
         {{600, 300}, {700, 300}},
         {View::Bed, View::WindowWall}},
        {"the ceiling from the window wall", View::WindowWall, {{200, 2}}, {View::WindowWall}},
        {"the ceiling from the desk wall", View::DeskWall, {{560, 2}}, {View::DeskWall}},
        {"the window from the desk wall", View::DeskWall, {{700, 200}}, {View::DeskWall}},
        {"the upper cupboard from the bed wall", View::BedWall, {{700, 200}}, {View::BedWall}},
        {"the lower cupboard from the bed wall", View::BedWall, {{700, 300}}, {View::BedWall}},
        {"the chest from the cupboard wall",
         View::CupboardWall,
         {{650, 300}},
         {View::CupboardWall}},
        {"the chest's top, then the chest from the cupboard wall",
         View::CupboardWall,
         {{650, 300}, {300, 150}},
         {View::Chest, View::CupboardWall}},
        {"the exit door from the umbrella stand",
         View::EntranceWall,
         {{160, 260}},
         {View::EntranceWall}},
        {"the digit lock and its box, from the desk wall",
         View::DeskWall,
         {{300, 200}, {200, 200}, {400, 120}},
         {View::LockBox, View::Desk, View::DeskWall}},
    };
    for (const auto& w : walks) {
        SCOPED_TRACE(w.what);
        freshGame();
        game.innerDoorUnlocked = 1;
        game.currentView = w.start;
        for (Point p : w.clicks) clickAt(p.x, p.y);
        for (View back : w.backTo) {
            clickAt(Back.x, Back.y);
            EXPECT_EQ(game.currentView, back);
        }
    }
}

// Entered again from the table's own way back, the way back is the table's;
// the notes survive in the record (so in a save) and a new game forgets them.
TEST(WayBack, FollowsTheLastEntranceAndANewGameForgetsIt) {
    freshGame();
    game.currentView = View::WindowWall;
    clickAt(600, 300);  // the bed
    EXPECT_EQ(game.cameFrom[indexOf(View::Bed)], View::WindowWall);
    clickAt(Back.x, Back.y);
    clickAt(780, 200);  // the bed wall, on the right
    clickAt(300, 300);
    EXPECT_EQ(game.cameFrom[indexOf(View::Bed)], View::BedWall);
    resetGameState();
    for (int v = 0; v < ViewCount; ++v) {
        EXPECT_EQ(game.cameFrom[static_cast<std::size_t>(v)], NoStrip) << v;
        EXPECT_EQ(backOf(static_cast<View>(v)), navigationTable[static_cast<std::size_t>(v)].down);
    }
}

// Every way into a close view is one its back strip may lead to: a view with
// a rule that walks into it. The table's own way back is such a view too.
TEST(WayBack, EveryCloseViewsTableWayBackLeadsIntoIt) {
    for (int v = 0; v < ViewCount; ++v) {
        const View view = static_cast<View>(v),
                   down = navigationTable[static_cast<std::size_t>(v)].down;
        if (down == NoStrip) continue;
        EXPECT_TRUE(leadsInto(down, view)) << "view " << v << " from " << static_cast<int>(down);
    }
}

TEST(WayArrows, SitInTheirStripsAndCoverNothingARuleActsOn) {
    const std::array<Rect, 4> strips{layout::TopStrip, layout::BottomStrip, layout::LeftStrip,
                                     layout::RightStrip};
    for (int v = 0; v < ViewCount; ++v) {
        const View view = static_cast<View>(v);
        const Neighbours n = navigationTable[static_cast<std::size_t>(v)];
        const std::array<View, 4> to{n.up, n.down, n.left, n.right};
        for (std::size_t s = 0; s < strips.size(); ++s) {
            if (to[s] == NoStrip) continue;
            const Point at = wayArrowSpots[static_cast<std::size_t>(v)].at[s];
            const Rect box = wayArrowBox(at, s >= 2);
            EXPECT_TRUE(strips[s].contains(box.x1, box.y1) &&
                        strips[s].contains(box.x2 - 1, box.y2 - 1))
                << "view " << v << ", strip " << s;
            for (const Rule& rule : viewRules[indexOf(view)])
                EXPECT_FALSE(way_arrows::coversAnObject(rule, box, to[s]))
                    << "view " << v << ", strip " << s << ": the arrow at " << at.x << ", " << at.y
                    << " covers a rule's rectangle";
        }
    }
}

// The arrows show only where a strip leads, drawn into the strip.
TEST(WayArrows, ShowOnlyWhereAStripLeads) {
    freshGame();
    game.currentView = View::UnderDesk;  // only back
    clearScreen();
    drawWayArrows(wayArrowSpots[indexOf(View::UnderDesk)]);
    flipScreen();
    const Point back = wayArrowSpots[indexOf(View::UnderDesk)].at[1];
    EXPECT_NE(presentedPixel(back.x, back.y), 0u);
    const Point left = wayArrowSpots[indexOf(View::UnderDesk)].at[2];
    EXPECT_EQ(presentedPixel(left.x, left.y), 0u);
}

TEST(Answers, AWalkClearsTheMessageLineAndANewRemarkStays) {
    const struct {
        const char* what;
        View view;
        Point click;
        bool messageStays;
    } cases[] = {
        {"through the side strip", View::DeskWall, {790, 200}, false},
        {"through the back strip", View::Desk, Back, false},
        {"by a rule", View::DeskWall, {700, 200}, false},
        {"a remark instead", View::UnderDesk, {400, 200}, true},
        {"a click on nothing", View::DeskWall, {700, 20}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        game.currentView = c.view;
        showMessage("なにか");
        clickAt(c.click.x, c.click.y);
        EXPECT_EQ(speech.messageTimer != 0, c.messageStays);
    }
}

TEST(Answers, EveryClickOnThePictureLeavesAMarkThatFades) {
    freshGame();
    clickAt(700, 20);  // nothing there
    EXPECT_TRUE(clickMarkShown());
    EXPECT_EQ(clickMark.x, 700);
    EXPECT_EQ(clickMark.y, 20);
    for (int pass = 0; pass < ClickMarkPasses; ++pass) ageClickMark();
    EXPECT_FALSE(clickMarkShown());
    clickAt(50, 450);  // the bar is no picture
    EXPECT_FALSE(clickMarkShown());
}

TEST(Answers, AnEmptyCellLetsGoOfTheSelectionAndCombiningIsToldOnce) {
    const struct {
        const char* what;
        Point click;
        bool closeUp;
        Flag told;
        ItemId selectedAfter;
        int voice;
    } cases[] = {
        {"an empty cell", {250, 450}, false, 0, NoItem, -1},
        {"a used-up item's cell", {50, 450}, false, 0, NoItem, -1},
        {"the sixteenth cell keeps it", {750, 550}, false, 0, Key, -1},
        {"another item: switched, and told how to combine", {650, 450}, false, 0, Hammer, 167},
        {"another item once told: only switched", {650, 450}, false, 1, Hammer, -1},
        {"another item with a close-up open: only switched", {650, 450}, true, 0, Hammer, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        game.itemState[Capsule] = ItemState::UsedUp;
        game.itemState[Key] = game.itemState[Hammer] = ItemState::Held;
        game.selectedItem = Key;
        if (c.closeUp) game.closeUpItem = Key;
        game.combineTaught = c.told;
        clickAt(c.click.x, c.click.y);
        EXPECT_EQ(game.selectedItem, c.selectedAfter);
        EXPECT_EQ(speech.pendingVoice, c.voice);
        EXPECT_EQ(game.combineTaught, c.voice == 167 ? 1 : c.told);
    }
}

// The selected cell's frame is bright and wide; a used-up item's cell, half
// dark, never shows it, and an empty cell shows only its faint frame.
TEST(Answers, TheSelectedCellStandsOutFromAUsedUpOne) {
    freshGame();
    assets.iconImage.fill(NoHandle);
    game.itemState[Key] = ItemState::Held;
    game.itemState[Capsule] = ItemState::UsedUp;
    game.selectedItem = Key;
    clearScreen();
    drawInventoryBar();
    flipScreen();
    const Rect selected = layout::inventoryCell(static_cast<int>(Key));
    const Rect usedUp = layout::inventoryCell(static_cast<int>(Capsule));
    auto brightness = [](std::uint32_t c) {
        return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
    };
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(brightness(presentedPixel(selected.x1 + 50, selected.y1 + k)), 500u) << k;
        EXPECT_LT(brightness(presentedPixel(usedUp.x1 + 50, usedUp.y1 + k)), 250u) << k;
        EXPECT_LT(brightness(presentedPixel(usedUp.x1 + k, usedUp.y1 + 50)), 250u) << k;
    }
    // The faint frame of an empty cell is there, but dim.
    const std::uint32_t faint = presentedPixel(usedUp.x1 + 50, usedUp.y1 + 3);
    EXPECT_GT(brightness(faint), 0u);
    EXPECT_LT(brightness(faint), 250u);
}
