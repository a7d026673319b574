// One click on a view from a given state, and the checks of what it did to
// the view, the items, the flags, the voice and the message line. Shared by
// the tests of both rooms and of the close-ups.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "interactions/remarks.h"
#include "interactions/rule_tables.h"
#include "presentation/speech.h"
#include "room/frame_input.h"
#include "room/game_state.h"
#include "shell/scenes.h"

namespace {

using enum ItemId;
using enum ItemState;

GameState before;

std::string_view textOf(int number) {
    for (const RemarkLine& line : remarkLines)
        if (line.number == number) return line.text;
    return "(no such remark)";
}

struct Given {
    ItemId selected = NoItem;  // made Held if it was not found yet
    void (*given)() = nullptr;
};

struct Expected {
    std::optional<View> viewAfter;  // none: stays
    int voice = -1;                 // -1: no remark at all, the message line stays empty
    void (*then)() = nullptr;
};

struct Click {
    const char* what;
    View view;
    int x, y;
    Given start;
    Expected expect;
};

// (Where a walk leaves the way back is answers_test.cpp's.)
void nothingElseChanged() {
    before.cameFrom = game.cameFrom;
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
}

void play(const Click& c) {
    SCOPED_TRACE(c.what);
    resetGameState();
    scenes.playPhase = ScenePhase::Active;
    speech.currentVoice = speech.pendingVoice = -1;
    clearMessage();
    game.currentView = c.view;
    if (c.start.given != nullptr) c.start.given();
    if (c.start.selected != NoItem) {
        if (game.itemState[c.start.selected] == None) game.itemState[c.start.selected] = Held;
        game.selectedItem = c.start.selected;
    }
    std::memcpy(&before, &game, sizeof game);
    if (c.expect.viewAfter) before.currentView = *c.expect.viewAfter;

    input.mouseX = c.x;
    input.mouseY = c.y;
    // As the play scene does: walking out through the exit starts the ending.
    if (runRules(viewRules[indexOf(c.view)]) == Outcome::Leave) startEnding();

    const Expected& e = c.expect;
    EXPECT_EQ(game.currentView, e.viewAfter.value_or(c.view));
    EXPECT_EQ(speech.pendingVoice, e.voice);
    EXPECT_EQ(std::string_view(speech.messageText), e.voice >= 0 ? textOf(e.voice) : "");
    if (e.then != nullptr) e.then();
}

}  // namespace
