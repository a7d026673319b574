// The scene cycle: click edges, the new-game reset and the ending's comment.
#include "shell/scenes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "presentation/speech.h"
#include "room/frame_input.h"
#include "room/game_fields.h"
#include "room/game_state.h"
#include "room/navigation.h"

TEST(ClickEdge, ComesFromTheLeftButtonOfTwoPasses) {
    const struct {
        int prev, cur;
        ClickEdge edge;
    } cases[] = {
        {1, 1, ClickEdge::HeldDown}, {1, 0, ClickEdge::Released}, {0, 1, ClickEdge::Pressed},
        {0, 0, ClickEdge::Idle},     {2, 3, ClickEdge::Pressed},  {5, 4, ClickEdge::Released},
    };
    for (const auto& c : cases) {
        input.prevButtons = c.prev;
        input.curButtons = c.cur;
        EXPECT_EQ(clickEdge(), c.edge) << c.prev << " -> " << c.cur;
    }
}

TEST(NewGame, ResetsThePlayAndLeavesOtherScenesMessageAndVoiceAlone) {
    std::memset(static_cast<void*>(&game), 0x5A, sizeof game);
    game.itemState.cells.fill(ItemState::UsedUp);
    scenes = {Scene::Title,
              ScenePhase::FadeOut,
              ScenePhase::Active,
              ScenePhase::Active,
              63,
              9,
              1200,
              252,
              17};
    showMessage("やったね！");
    speech.currentVoice = 18;
    speech.pendingVoice = 7;

    startNewGame();

    // A new game: every field zero (view 0, no item found, every flag,
    // detail and dial at rest), but no item selected or shown close up.
    GameState newGame{};
    newGame.selectedItem = newGame.closeUpItem = ItemId::NoItem;
    newGame.cameFrom.fill(NoStrip);  // every close view leads back by the table
    forEachGameField([&](const auto& field) {
        for (std::size_t i = 0; i < valueCount(field); ++i)
            EXPECT_EQ(fieldValue(game, field, i), fieldValue(newGame, field, i))
                << field.name << " " << i;
    });
    EXPECT_EQ(scenes.playPhase, ScenePhase::FadeIn);
    EXPECT_EQ(scenes.playCounter, 0);

    EXPECT_EQ(scenes.scene, Scene::Title);
    EXPECT_EQ(scenes.titlePhase, ScenePhase::FadeOut);
    EXPECT_EQ(scenes.titleCounter, 63);
    EXPECT_EQ(scenes.endingPhase, ScenePhase::Active);
    EXPECT_EQ(scenes.endingCounter, 1200);
    EXPECT_EQ(scenes.blackAlpha, 252);
    EXPECT_EQ(scenes.whiteAlpha, 17);
    EXPECT_STREQ(speech.messageText, "やったね！");
    EXPECT_EQ(speech.currentVoice, 18);
    EXPECT_EQ(speech.pendingVoice, 7);
}

TEST(Ending, CommentsAtFrame180OnHowTheGameWasPlayed) {
    const struct {
        ItemState numberMemo;
        std::uint32_t clicks;
        ItemState banknote;
        int voice;
    } cases[] = {
        {ItemState::None, 10, ItemState::Held, 85},  // never took the number memo
        {ItemState::None, 5000, ItemState::None, 85},
        {ItemState::Stage2, 3000, ItemState::Held, 84},  // very many clicks
        {ItemState::Held, 4294967295u, ItemState::None, 84},
        {ItemState::Stage2, 999, ItemState::Held, 86},   // very few
        {ItemState::Stage2, 1000, ItemState::Held, 81},  // kept the banknote
        {ItemState::Stage2, 2999, ItemState::None, 82},
        {ItemState::Held, 1500, ItemState::None, 82},
    };
    for (const auto& c : cases) {
        resetGameState();
        game.itemState[ItemId::NumberMemo] = c.numberMemo;
        game.itemState[ItemId::Banknote] = c.banknote;
        game.clickCount = c.clicks;
        scenes.endingPhase = ScenePhase::Active;
        scenes.endingCounter = 179;
        speech.currentVoice = speech.pendingVoice = -1;
        updateScene(Scene::Ending);
        EXPECT_EQ(speech.pendingVoice, c.voice) << c.clicks;
    }
}

TEST(Ending, APressCountsOnlyAfter1200ActiveFrames) {
    scenes.endingPhase = ScenePhase::Active;
    scenes.endingCounter = 1199;
    input.prevButtons = 0;
    input.curButtons = 1;
    updateScene(Scene::Ending);  // the 1200th frame: the press is dropped
    EXPECT_EQ(scenes.endingPhase, ScenePhase::Active);
    EXPECT_EQ(scenes.endingCounter, 1200);
    input.prevButtons = 1;  // still held down: no new press
    updateScene(Scene::Ending);
    EXPECT_EQ(scenes.endingPhase, ScenePhase::Active);
    input.prevButtons = 0;
    updateScene(Scene::Ending);
    EXPECT_EQ(scenes.endingPhase, ScenePhase::FadeOut);
    EXPECT_EQ(scenes.endingCounter, 0);
}

// Every counter the replay tool can write, through every fade of every
// scene: no overflow, the overlays stay within 0..255, and the fade ends
// within its 64 passes.
TEST(Fades, AnyCounterEndsInTimeWithTheAlphaInRange) {
    struct Clock {
        ScenePhase& phase;
        std::int32_t& counter;
    };
    auto clockOf = [](Scene s) -> Clock {
        if (s == Scene::Title) return {scenes.titlePhase, scenes.titleCounter};
        if (s == Scene::Play) return {scenes.playPhase, scenes.playCounter};
        return {scenes.endingPhase, scenes.endingCounter};
    };
    input = {};
    for (Scene scene : {Scene::Title, Scene::Play, Scene::Ending})
        for (ScenePhase phase : {ScenePhase::FadeIn, ScenePhase::FadeOut})
            for (std::int32_t counter : {INT32_MIN, -1, 0, 62, 63, 64, 1200, INT32_MAX}) {
                SCOPED_TRACE(testing::Message()
                             << "scene " << static_cast<int>(scene) << " phase "
                             << static_cast<int>(phase) << " counter " << counter);
                startNewGame();
                speech.currentVoice = speech.pendingVoice = -1;
                scenes.scene = scene;
                clockOf(scene).phase = phase;
                clockOf(scene).counter = counter;
                int passes = 0;
                while (scenes.scene == scene && clockOf(scene).phase == phase && passes < 100) {
                    updateScene(scene);
                    ++passes;
                    EXPECT_GE(scenes.blackAlpha, 0);
                    EXPECT_LE(scenes.blackAlpha, 255);
                    EXPECT_GE(scenes.whiteAlpha, 0);
                    EXPECT_LE(scenes.whiteAlpha, 255);
                }
                EXPECT_LE(passes, 64);
            }
}

// A counter below 0 in the ending's active phase starts its timeline: a
// press counts after 1200 passes, not after 2^31.
TEST(Ending, ANegativeCounterStartsTheTimeline) {
    input = {};
    scenes.endingPhase = ScenePhase::Active;
    scenes.endingCounter = INT32_MIN;
    for (int i = 0; i < 1200; ++i) updateScene(Scene::Ending);
    EXPECT_EQ(scenes.endingCounter, 1200);
}
