// Pomurin's hints: which step the sign offers in a given game, what counts
// as progress for its three minutes, the hints a click gives, and that the
// step table agrees with the walkthrough, a different way out.
#include "interactions/hints.h"

#include <gtest/gtest.h>

#include <bitset>
#include <sstream>
#include <string>
#include <string_view>

#include "fields.h"
#include "interactions/dispatch.h"
#include "platform/headless.h"
#include "presentation/speech.h"
#include "room/frame_input.h"
#include "runner.h"
#include "scenario_replay.h"
#include "shell/main_loop.h"
#include "shell/scenes.h"

namespace {

using enum ItemId;
using enum ItemState;

void newGame() {
    resetGameState();
    speech.currentVoice = speech.pendingVoice = -1;
    clearMessage();
    hints.enabled = true;
    resetHints();
}

std::string_view textOf(RemarkNumber n) { return remarkLines[n.index].text; }

TEST(Hints, OfferedStepAfterEachMilestone) {
    // The walkthrough's milestones in its own order (not the table's), each
    // added to the ones before, and the step the sign offers afterwards.
    const struct {
        const char* after;
        void (*make)();
        Step offered;
    } cases[] = {
        {"a new game", [] {}, Step::TakeNumberMemo},
        {"the red memo first", [] { game.itemState[RedMemo] = Held; }, Step::TakeNumberMemo},
        {"the number memo", [] { game.itemState[NumberMemo] = Held; }, Step::TakePencil},
        {"the pencil and the pen stand",
         [] { game.itemState[Pencil] = game.itemState[Cup] = Held; }, Step::TakeWire},
        {"the wire", [] { game.itemState[Wire] = Held; }, Step::OpenDigitLock},
        {"the digit lock", [] { game.digitLockSolved = 1; }, Step::TakeKey},
        {"the green key before the key", [] { game.itemState[GreenKey] = Held; }, Step::TakeKey},
        {"the key", [] { game.itemState[Key] = Held; }, Step::UnlockDoor},
        {"the capsule long before it is hinted", [] { game.itemState[Capsule] = Held; },
         Step::UnlockDoor},
        {"the kana lock and the dye",
         [] {
             game.kanaLockSolved = 1;
             game.itemState[Dye] = Held;
         },
         Step::UnlockDoor},
        {"the door, the key used up",
         [] {
             game.innerDoorUnlocked = 1;
             game.itemState[Key] = UsedUp;
         },
         Step::OpenGreenLock},
        {"the green lock and the pliers",
         [] {
             game.greenLockOpen = 1;
             game.itemState[GreenKey] = UsedUp;
             game.itemState[Pliers] = Held;
         },
         Step::TakeHammer},
        {"water in the pen stand before the hammer", [] { game.itemState[Cup] = Stage2; },
         Step::TakeHammer},
        {"the hammer", [] { game.itemState[Hammer] = Held; }, Step::RedWater},
        {"the capsule broken",
         [] {
             game.itemState[Capsule] = game.itemState[Hammer] = UsedUp;
             game.itemState[Picture] = Held;
         },
         Step::RedWater},
        {"red water", [] { game.itemState[Cup] = Stage3; }, Step::DipNumberMemo},
        {"the memo dipped", [] { game.itemState[NumberMemo] = Stage2; }, Step::BendWire},
        {"the wire bent", [] { game.itemState[Wire] = Stage2; }, Step::ShapeWire},
        {"the wire shaped",
         [] {
             game.itemState[Wire] = Stage3;
             game.itemState[Pliers] = game.itemState[Picture] = UsedUp;
         },
         Step::UnlockExit},
        {"the exit unlocked",
         [] {
             game.exitUnlocked = 1;
             game.itemState[Wire] = UsedUp;
         },
         Step::WalkOut},
    };
    newGame();
    for (const auto& c : cases) {
        c.make();
        EXPECT_EQ(offeredStep(), c.offered) << "after " << c.after;
    }
}

TEST(Hints, OnlyProgressStartsTheThreeMinutesAgain) {
    const struct {
        const char* what;
        void (*change)();
        bool progress;
    } cases[] = {
        {"walking", [] { game.currentView = View::WindowWall; }, false},
        {"a detail opened", [] { game.zoom4 = 1; }, false},
        {"a dial turned", [] { game.digitDial[0] = 3; }, false},
        {"an item selected and its close-up opened",
         [] { game.selectedItem = game.closeUpItem = NumberMemo; }, false},
        {"an item taken", [] { game.itemState[Battery] = Held; }, true},
        {"an item used up", [] { game.itemState[NumberMemo] = UsedUp; }, true},
        {"an item changed", [] { game.itemState[NumberMemo] = Stage2; }, true},
        {"a lock opened", [] { game.kanaLockSolved = 1; }, true},
        {"a door opened", [] { game.innerDoorUnlocked = 1; }, true},
        {"the tap turned on", [] { game.waterRunning = 1; }, true},
        {"the string cut", [] { game.stringCut = 1; }, true},
    };
    for (const auto& c : cases) {
        newGame();
        game.itemState[NumberMemo] = Held;
        resetHints();
        for (int i = 0; i < HintDelayPasses - 1; ++i) updateHints();
        EXPECT_FALSE(hintSignShown()) << c.what;
        c.change();
        updateHints();
        EXPECT_EQ(hintSignShown(), !c.progress) << c.what;
        EXPECT_EQ(hints.stillPasses, c.progress ? 0 : HintDelayPasses) << c.what;
    }
}

TEST(Hints, ClicksOnTheSignGiveTheStepsHintsFromVagueToPlain) {
    newGame();
    input.mouseX = 750;
    input.mouseY = 550;
    auto clickTheCell = [] {
        input.prevButtons = 0;
        input.curButtons = 1;
        dispatchClick();
        speech.currentVoice = -1;  // every hint's voice may start
    };
    // Before the three minutes the cell is dead.
    for (int i = 0; i < HintDelayPasses - 1; ++i) updateHints();
    clickTheCell();
    EXPECT_EQ(game.clickCount, 1u);
    EXPECT_EQ(speech.messageTimer, 0);
    EXPECT_EQ(hints.level, -1);

    updateHints();
    const HintStep& first = hintSteps[0];
    for (int level : {0, 1, 2, 2}) {
        clickTheCell();
        EXPECT_EQ(hints.level, level);
        EXPECT_EQ(std::string_view(speech.messageText), textOf(first.hints[level]));
        EXPECT_EQ(speech.pendingVoice, remarkLines[first.hints[level].index].number);
    }
    EXPECT_EQ(game.clickCount, 5u);

    // The next step starts at its vaguest hint; with hints off the cell is dead.
    game.itemState[NumberMemo] = Held;
    updateHints();
    for (int i = 0; i < HintDelayPasses; ++i) updateHints();
    clickTheCell();
    EXPECT_EQ(std::string_view(speech.messageText), textOf(hintSteps[1].hints[0]));
    enableHints(false);
    clearMessage();
    clickTheCell();
    EXPECT_FALSE(hintSignShown());
    EXPECT_EQ(speech.messageTimer, 0);
    EXPECT_EQ(hints.level, 0);
    enableHints(true);
}

// Whether step `later` needs `earlier` done first, directly or through the
// steps it needs.
bool needs(Step later, Step earlier) {
    for (Step need : hintSteps[static_cast<std::size_t>(later)].after)
        if (need != Step::None && (need == earlier || needs(need, earlier))) return true;
    return false;
}

using Done = std::bitset<hintSteps.size()>;

Done doneSteps() {
    Done done;
    for (std::size_t i = 0; i < hintSteps.size(); ++i) done[i] = stepDone(static_cast<Step>(i));
    return done;
}

// The walkthrough finds its own way out, in another order than the table's.
// Whenever it gets a step done, that step is the one the sign offered just
// before, or one that does not need the offered step: so each plain hint
// names something the game lets the player do at that moment.
TEST(Hints, TheWalkthroughTakesEachOfferedStepOrOneIndependentOfIt) {
    std::ostringstream report;
    Replay replay = scenarioReplay("walkthrough.txt", report);

    Step offered = Step::None;
    Step offeredAtTheDoor = Step::None;
    bool walkedOut = false;  // the checks end with the first game
    Done done;
    std::ostringstream faults;
    selectHeadlessHost([&] {
        if (scenes.scene == Scene::Play && !walkedOut) {
            if (scenes.playPhase == ScenePhase::FadeOut) {
                walkedOut = true;
                offeredAtTheDoor = offered;
            } else {
                const Done now = doneSteps();
                for (std::size_t i = 0; i < now.size(); ++i) {
                    const auto step = static_cast<Step>(i);
                    if (now[i] && !done[i] && step != offered && needs(step, offered))
                        faults << "step " << i << " was done while step "
                               << static_cast<int>(offered) << ", which it needs, was offered\n";
                }
                done = now;
                offered = offeredStep();
            }
        }
        return replayBetweenPasses(replay);
    });
    runGame();
    selectHeadlessHost([] { return 0; });
    initPlatform();

    EXPECT_EQ(replay.failed, 0) << report.str();
    EXPECT_EQ(faults.str(), "");
    EXPECT_EQ(offeredAtTheDoor, Step::WalkOut);
    // Every step but leaving was done along the way.
    EXPECT_EQ(done.count(), hintSteps.size() - 1);
}

}  // namespace
