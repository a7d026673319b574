// Play without a precise pointer: the query of what answers where finds
// everything a click can reach, Tab goes round all of it, the gamepad's
// d-pad can reach every part of it from every other, and the keys act as
// the clicks they stand for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "interactions/focus.h"
#include "interactions/targets.h"
#include "presentation/speech.h"
#include "room/frame_input.h"
#include "room/layout.h"

namespace {

using enum ItemId;

// The states each view is tried in: a new game; every item held, one
// selected and every detail open; an item's close-up open.
const std::vector<std::pair<std::string, void (*)()>> states{
    {"new game", [] { resetGameState(); }},
    {"all held, details open",
     [] {
         resetGameState();
         for (int i = 0; i < ItemCount; ++i)
             game.itemState[static_cast<ItemId>(i)] = ItemState::Held;
         game.selectedItem = Cup;
         game.zoom4 = game.zoom10 = game.zoom16 = game.zoom17 = 1;
         game.zoom31 = game.zoom32 = game.zoom34 = 1;
         game.stringCut = game.greenLockOpen = game.kanaLockSolved = game.digitLockSolved = 1;
     }},
    {"close-up",
     [] {
         resetGameState();
         game.itemState[Pliers] = ItemState::Held;
         game.selectedItem = game.closeUpItem = Pliers;
     }},
};

std::string where(const std::string& state, int view) {
    return state + ", view " + std::to_string(view);
}

// Every target a press could reach, found by trying every other pixel of
// the screen, that the player could aim at.
std::set<std::pair<int, int>> reachableByPointer() {
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < layout::Screen.y2; y += 2)
        for (int x = 0; x < layout::Screen.x2; x += 2) {
            const Target t = targetAt(x, y);
            if (answers(t) && t.kind != TargetKind::EmptyCell)
                found.insert({static_cast<int>(t.kind), t.index});
        }
    return found;
}

std::set<std::pair<int, int>> listed(const std::vector<Answer>& answers) {
    std::set<std::pair<int, int>> found;
    for (const Answer& a : answers) found.insert({static_cast<int>(a.target.kind), a.target.index});
    return found;
}

}  // namespace

TEST(Keys, TheQueryListsEverythingAClickReachesAndAimsAtIt) {
    for (const auto& [state, prepare] : states)
        for (int v = 0; v < ViewCount; ++v) {
            prepare();
            game.currentView = static_cast<View>(v);
            const std::vector<Answer> answers = answersNow();
            ASSERT_FALSE(answers.empty()) << where(state, v);
            for (const Answer& a : answers)
                EXPECT_TRUE(targetAt(a.aim.x, a.aim.y) == a.target)
                    << where(state, v) << ": the aim of " << static_cast<int>(a.target.kind) << ":"
                    << a.target.index << " reaches something else";
            // A view whose only row answers anywhere lists it; otherwise the
            // list is what the pointer can reach.
            std::set<std::pair<int, int>> reach = reachableByPointer();
            std::set<std::pair<int, int>> shown = listed(answers);
            std::erase_if(shown, [&](const auto& t) {
                return t.first == static_cast<int>(TargetKind::Thing) && !reach.contains(t);
            });
            EXPECT_EQ(shown, reach) << where(state, v);
        }
}

TEST(Keys, TabGoesRoundAndThePadReachesEverythingFromEverywhere) {
    for (const auto& [state, prepare] : states)
        for (int v = 0; v < ViewCount; ++v) {
            prepare();
            game.currentView = static_cast<View>(v);
            resetFocus();
            const std::vector<Answer> answers = answersNow();
            const std::size_t n = answers.size();
            // Tab: the first, then each in turn, then the first again.
            for (std::size_t i = 0; i <= n; ++i) {
                playKey(PlayerKey::Tab);
                EXPECT_EQ(focus.kind, static_cast<int>(answers[i % n].target.kind))
                    << where(state, v) << ", Tab " << i;
                EXPECT_EQ(focus.index, answers[i % n].target.index);
            }
            EXPECT_EQ(std::string(speech.messageText),
                      std::string(nameOf(answers[0].target).shown()));
            // The d-pad: from each target, the ones its four pushes reach;
            // every target is reached from every other through them.
            for (std::size_t from = 0; from < n; ++from) {
                std::set<std::size_t> seen{from}, frontier{from};
                while (!frontier.empty()) {
                    std::set<std::size_t> next;
                    for (std::size_t at : frontier)
                        for (PlayerKey push : {PlayerKey::PadUp, PlayerKey::PadDown,
                                               PlayerKey::PadLeft, PlayerKey::PadRight}) {
                            resetFocus();
                            playKey(PlayerKey::Tab);
                            while (!(focus.kind == static_cast<int>(answers[at].target.kind) &&
                                     focus.index == answers[at].target.index))
                                playKey(PlayerKey::Tab);
                            playKey(push);
                            for (std::size_t j = 0; j < n; ++j)
                                if (focus.kind == static_cast<int>(answers[j].target.kind) &&
                                    focus.index == answers[j].target.index && seen.insert(j).second)
                                    next.insert(j);
                        }
                    frontier = std::move(next);
                }
                EXPECT_EQ(seen.size(), n) << where(state, v) << ": the d-pad from "
                                          << static_cast<int>(answers[from].target.kind) << ":"
                                          << answers[from].target.index << " misses some";
            }
        }
}

// Enter presses at the focused thing's aim, as a click there would: the
// press goes down in the pass after the key and up in the next.
TEST(Keys, EnterPressesWhereTheFocusIsAndNothingWithoutIt) {
    resetGameState();
    resetFocus();
    playKey(PlayerKey::Enter);  // no focus yet: it only shows the ring
    EXPECT_EQ(focus.pressPasses, 0);
    EXPECT_TRUE(focus.shown);
    playKey(PlayerKey::Enter);
    EXPECT_EQ(focus.pressPasses, 2);
    EXPECT_EQ(focus.pressAt.x, focus.aim.x);
    EXPECT_EQ(focus.pressAt.y, focus.aim.y);
    // Keys wait while a press is on its way.
    const int kind = focus.kind;
    playKey(PlayerKey::Tab);
    EXPECT_EQ(focus.kind, kind);
    // The mouse hides the ring; the next key shows it where it was.
    focus.pressPasses = 0;
    pointerMoved();
    EXPECT_FALSE(focus.shown);
    playKey(PlayerKey::Tab);
    EXPECT_TRUE(focus.shown);
    EXPECT_EQ(focus.kind, kind);
}
