// Walking through the edge strips and where each click of the play scene goes.
#include "room/navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "dispatch_click.h"
#include "interactions/dispatch.h"
#include "interactions/rule_tables.h"
#include "presentation/speech.h"
#include "room/frame_input.h"
#include "room/game_state.h"
#include "shell/scenes.h"

// Each wall's left and right strips must close a ring of four in its own room, and no wall has a
// back strip.
TEST(NavigationTable, WallsFormTwoRingsAndCloseViewsLeadOnlyDown) {
    using enum View;
    const View rooms[2][4] = {{DeskWall, WindowWall, BedWall, CupboardWall},
                              {KitchenWall, BedroomDoorWall, ToiletWall, EntranceWall}};
    // For i = 0 in the first ring, right is ring[1] (WindowWall) and left is ring[3]
    // (CupboardWall); adding 3 rather than subtracting 1 keeps the index from going negative.
    for (const auto& ring : rooms) {
        for (int i = 0; i < 4; ++i) {
            const Neighbours& n = navigationTable[indexOf(ring[i])];
            EXPECT_EQ(n.right, ring[(i + 1) % 4]) << indexOf(ring[i]);
            EXPECT_EQ(n.left, ring[(i + 3) % 4]) << indexOf(ring[i]);
            EXPECT_EQ(n.down, NoStrip) << indexOf(ring[i]);
        }
    }
    // No view of any kind has an up strip; the test takes the walls to be view indices 0–3 and
    // 24–27, and every other view has only a back strip.
    for (int v = 0; v < ViewCount; ++v) {
        const Neighbours& n = navigationTable[static_cast<std::size_t>(v)];
        EXPECT_EQ(n.up, NoStrip) << v;
        const bool wall = (v <= 3) || (v >= 24 && v <= 27);
        if (wall) continue;
        EXPECT_EQ(n.left, NoStrip) << v;
        EXPECT_EQ(n.right, NoStrip) << v;
        // A close view leads back within its own room.
        EXPECT_EQ(n.down < KitchenWall, v < 24) << v;
        // The back strip of a close view must name a view as isView judges it.
        EXPECT_TRUE(isView(static_cast<int>(n.down))) << v;
    }
}

// A view that nothing leads to is one the player never sees: from the first
// wall, every view is reached through the strips and the rules that go to a
// view (GoTo rows; the inner door's opened branch leads into room two).
TEST(NavigationTable, EveryViewCanBeReachedFromTheFirstWall) {
    // Builds, for each view index, the GoTo effect that goes to that view, so comparing a rule's
    // effect against each entry tells which view the rule leads to.
    const auto goTo = []<std::size_t... V>(std::index_sequence<V...>) {
        return std::array<Effect, ViewCount>{GoTo<static_cast<View>(V)>...};
    }
    (std::make_index_sequence<ViewCount>{});
    std::array<bool, ViewCount> reached{};
    // EntranceWall is seeded alongside DeskWall because the inner door's opened branch is not a
    // GoTo row and so is not found by the matching below.
    std::vector<View> toVisit{View::DeskWall, View::EntranceWall};
    while (!toVisit.empty()) {
        const View v = toVisit.back();
        toVisit.pop_back();
        // Skipping views already reached is what ends the walk, since the wall rings lead round in
        // circles.
        if (reached[indexOf(v)]) continue;
        reached[indexOf(v)] = true;
        for (const Strip& strip : stripsOf(navigationTable[indexOf(v)]))
            if (strip.to != NoStrip) toVisit.push_back(strip.to);
        // A rule counts only when its effect equals one of the GoTo effects; viewAt turns the
        // matched index back into a View.
        for (const Rule& rule : viewRules[indexOf(v)])
            for (int to = 0; to < ViewCount; ++to)
                if (rule.effect == goTo[static_cast<std::size_t>(to)])
                    toVisit.push_back(viewAt(to));
    }
    for (int v = 0; v < ViewCount; ++v)
        EXPECT_TRUE(reached[static_cast<std::size_t>(v)]) << "view " << v;
}

// A close view's back strip leads to a view the player can enter it from:
// that view has a rule that goes into it.
TEST(NavigationTable, EveryBackStripLeadsWhereItsViewIsEntered) {
    const auto goTo = []<std::size_t... V>(std::index_sequence<V...>) {
        return std::array<Effect, ViewCount>{GoTo<static_cast<View>(V)>...};
    }
    (std::make_index_sequence<ViewCount>{});
    // For a view whose back strip leads to a view B, B must hold a rule going into it; UnderDesk
    // leads back to DeskWall, so DeskWall needs a rule with GoTo of UnderDesk.
    for (int v = 0; v < ViewCount; ++v) {
        const View back = navigationTable[static_cast<std::size_t>(v)].down;
        if (back == NoStrip) continue;
        bool entered = false;
        for (const Rule& rule : viewRules[indexOf(back)])
            entered = entered || rule.effect == goTo[static_cast<std::size_t>(v)];
        EXPECT_TRUE(entered) << "view " << v << " leads back to view " << indexOf(back)
                             << ", which has no rule that goes into it";
    }
}

namespace {

// Defaults to Held; other cases pass UsedUp or Stage3 to try the other states of a cell.
void hold(ItemId item, ItemState state = ItemState::Held) { game.itemState[item] = state; }

}  // namespace

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        // Both voices start at -1, so a case that plays no remark can expect -1 in pendingVoice.
        speech.currentVoice = speech.pendingVoice = -1;
        clearMessage();
    }
};

// Each case prepares a state, clicks once at a point, and checks the view, the selection, the open
// close-up and the remark asked for.
TEST_F(Dispatch, ClicksGoToExactlyOnePlace) {
    using enum ItemId;
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int x, y;
        View view;  // expected currentView
        ItemId selected, closeUp;
        int voice;  // remark requested (-1: none)
    };
    // On DeskWall, (10,200) turns left to CupboardWall and (790,200) right to WindowWall; on
    // UnderDesk, y = 385 and 399 both hit the back strip before the view's rule, while (400,200)
    // plays remark 8.
    const Case cases[] = {
        {"wall: left strip turns left", [] {}, 10, 200, View::CupboardWall, NoItem, NoItem, -1},
        {"wall: right strip turns right", [] {}, 790, 200, View::WindowWall, NoItem, NoItem, -1},
        {"close view: bottom strip leads back", [] { game.currentView = View::UnderDesk; }, 400,
         399, View::DeskWall, NoItem, NoItem, -1},
        {"close view: strip before the view's own rule", [] { game.currentView = View::UnderDesk; },
         400, 385, View::DeskWall, NoItem, NoItem, -1},
        {"close view: the view's rules", [] { game.currentView = View::UnderDesk; }, 400, 200,
         View::UnderDesk, NoItem, NoItem, 8},
        {"close view: no side strips, the rules", [] { game.currentView = View::UnderDesk; }, 10,
         200, View::UnderDesk, NoItem, NoItem, 8},
        {"first row of the bar",
         [] {
             game.currentView = View::UnderDesk;
             hold(GreenKey);
         },
         400, 400, View::UnderDesk, GreenKey, NoItem, -1},
        {"cell 14", [] { hold(Picture); }, 699, 599, View::DeskWall, Picture, NoItem, -1},
        {"the sixteenth cell does nothing", [] { hold(Picture); }, 700, 500, View::DeskWall, NoItem,
         NoItem, -1},
        {"an empty cell does nothing", [] {}, 50, 450, View::DeskWall, NoItem, NoItem, -1},
        {"a used-up cell does nothing", [] { hold(Capsule, ItemState::UsedUp); }, 50, 450,
         View::DeskWall, NoItem, NoItem, -1},
        {"a later form is selected like Held", [] { hold(Cup, ItemState::Stage3); }, 50, 550,
         View::DeskWall, Cup, NoItem, -1},
        {"selected twice: the close-up opens",
         [] {
             hold(Key);
             game.selectedItem = Key;
         },
         150, 450, View::DeskWall, Key, Key, -1},
        {"third click on an open item changes nothing",
         [] {
             hold(Key);
             game.selectedItem = Key;
             game.closeUpItem = Key;
         },
         150, 450, View::DeskWall, Key, Key, -1},
        {"B selected with A open: B replaces A",
         [] {
             hold(Key);
             hold(Hammer);
             game.closeUpItem = Key;
             game.selectedItem = Hammer;
         },
         650, 450, View::DeskWall, Hammer, Hammer, -1},
        {"C with A open: C is selected, A stays",
         [] {
             hold(Key);
             hold(Battery);
             game.closeUpItem = Key;
             game.selectedItem = Key;
         },
         350, 550, View::DeskWall, Battery, Key, -1},
        {"close box closes",
         [] {
             hold(Key);
             game.closeUpItem = Key;
         },
         560, 10, View::DeskWall, NoItem, NoItem, -1},
        {"close box area without a close-up: the view", [] { game.currentView = View::UnderDesk; },
         560, 10, View::UnderDesk, NoItem, NoItem, 8},
        {"close-up window: the item's rules",
         [] {
             hold(Key);
             game.closeUpItem = Key;
         },
         300, 300, View::DeskWall, NoItem, Key, 35},
        {"strips do not react under a close-up",
         [] {
             hold(Key);
             game.closeUpItem = Key;
         },
         10, 200, View::DeskWall, NoItem, Key, -1},
        {"the view does not react under a close-up",
         [] {
             game.currentView = View::UnderDesk;
             hold(Key);
             game.closeUpItem = Key;
         },
         100, 200, View::UnderDesk, NoItem, Key, -1},
        {"outside the window: the view", [] { game.currentView = View::UnderDesk; }, -5, 700,
         View::UnderDesk, NoItem, NoItem, 8},
    };
    for (const Case& c : cases) {
        // The fixture's SetUp runs only once per test, so it is called again here to give each
        // case a fresh state.
        SetUp();
        c.setUp();
        // The count rises by exactly one for every click, even a click that changes nothing.
        const std::uint32_t clicks = game.clickCount;
        clickAt(c.x, c.y);
        EXPECT_EQ(game.clickCount, clicks + 1) << c.what;
        EXPECT_EQ(game.currentView, c.view) << c.what;
        EXPECT_EQ(game.selectedItem, c.selected) << c.what;
        EXPECT_EQ(game.closeUpItem, c.closeUp) << c.what;
        EXPECT_EQ(speech.pendingVoice, c.voice) << c.what;
    }
}

TEST_F(Dispatch, OnlyThePressActsAndTheCountStopsAtItsMaximum) {
    input.mouseX = 790;
    input.mouseY = 200;
    // Held, released and idle: none of these pairs goes from up to down, so none is a press and
    // neither the count nor the view changes.
    for (auto [prev, cur] : {std::pair{1, 1}, {1, 0}, {0, 0}}) {
        input.prevButtons = prev;
        input.curButtons = cur;
        dispatchClick();
    }
    EXPECT_EQ(game.clickCount, 0u);
    EXPECT_EQ(game.currentView, View::DeskWall);

    // The count stops at 4294967295, the largest value a 32-bit unsigned count holds: one click
    // from 4294967294 reaches it and the next leaves it there.
    game.clickCount = 4294967294u;
    clickAt(790, 200);
    EXPECT_EQ(game.clickCount, 4294967295u);
    clickAt(790, 200);
    EXPECT_EQ(game.clickCount, 4294967295u);
    // The clicks still act once the count has stopped: two right turns take DeskWall through
    // WindowWall to BedWall.
    EXPECT_EQ(game.currentView, View::BedWall);
}
