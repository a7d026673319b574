// The frame loop's own rules: the music rotation, the title prompt, the asset
// paths and what loading leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "presentation/speech.h"
#include "room/game_state.h"
#include "shell/assets.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

// Seeding randomState with 1 makes nextRandom() start from the same point in every run, so the
// twelve draws taken modulo BgmCount must match this list exactly; a change to the generator or to
// BgmCount changes the expected list.
TEST(MusicRotation, PlaysTheSameTracksInEveryRun) {
    shell.randomState = 1;
    std::vector<int> tracks;
    for (int i = 0; i < 12; ++i) tracks.push_back(nextRandom() % BgmCount);
    EXPECT_EQ(tracks, (std::vector<int>{6, 1, 6, 5, 3, 2, 5, 0, 5, 6, 0, 5}));
}

// The cases put frames 0 to 39 in block 0 (hidden), 40 to 79 in block 1 (shown), 80 in block 2
// (hidden) and 120 in block 3 (shown); 4294967295 / 40 is 107374182, an even block, so the largest
// frame count is hidden too.
TEST(TitlePrompt, ShowsInEverySecondBlockOfFortyPasses) {
    const struct {
        std::uint32_t frame;
        bool shown;
    } cases[] = {{0, false},  {39, false}, {40, true},          {79, true},
                 {80, false}, {120, true}, {4294967295u, false}};
    for (const auto& c : cases) EXPECT_EQ(titlePromptVisible(c.frame), c.shown) << c.frame;
}

TEST(AssetPaths, NumberTheFilesWithThreeDigits) {
    // The number is zero-padded to three digits and placed between the prefix and the extension: 7
    // gives 007, 20 gives 020 and 96 gives 096.
    EXPECT_EQ(assetPath("img/view/", 7, ".jpg"), "img/view/007.jpg");
    EXPECT_EQ(assetPath("img/ico/", 20, ".png"), "img/ico/020.png");
    EXPECT_EQ(assetPath("sound/voice/", 96, ".ogg"), "sound/voice/096.ogg");
}

// Loading in a folder without any asset: every handle stays -1, the fonts are
// still made, and the shell, scene and speech fields get their start values.
TEST(Loading, MissingFilesLeaveEmptyHandlesAndTheStartValues) {
    // The working folder is saved and switched to an empty temporary one, so the relative asset
    // paths find no file. It is restored before the checks, so later tests in the process see the
    // folder they started in.
    const auto before = std::filesystem::current_path();
    const auto empty = std::filesystem::temp_directory_path() / "escape-no-assets";
    std::filesystem::create_directories(empty);
    std::filesystem::current_path(empty);

    // Every field is first set away from its start value, so each check below proves that
    // loadAssets reset it.
    scenes = {Scene::Ending,
              ScenePhase::Active,
              ScenePhase::Active,
              ScenePhase::FadeOut,
              5,
              6,
              7,
              100,
              200};
    shell.frameCounter = 99;
    shell.currentBgm = 4;
    speech.currentVoice = speech.pendingVoice = 3;
    showMessage("メモがあるなー");
    game.clickCount = 12;
    loadAssets();
    std::filesystem::current_path(before);

    auto allEmpty = [](const auto& table) {
        for (Handle h : table)
            if (h != NoHandle) return false;
        return true;
    };
    EXPECT_TRUE(allEmpty(assets.viewImage));
    EXPECT_TRUE(allEmpty(assets.itemImage));
    EXPECT_TRUE(allEmpty(assets.iconImage));
    EXPECT_TRUE(allEmpty(assets.voiceSound));
    EXPECT_TRUE(allEmpty(assets.bgmSound));
    EXPECT_EQ(assets.titleImage, NoHandle);
    EXPECT_EQ(assets.endingImage, NoHandle);
    // Unlike the images and sounds, the two font handles are made even when no asset file is
    // present.
    EXPECT_NE(assets.dialFont, NoHandle);
    EXPECT_NE(assets.messageFont, NoHandle);

    EXPECT_EQ(shell.frameCounter, 0u);
    EXPECT_EQ(shell.currentBgm, 0);
    EXPECT_EQ(scenes.scene, Scene::Title);
    EXPECT_EQ(scenes.titlePhase, ScenePhase::FadeIn);
    EXPECT_EQ(scenes.titleCounter, 0);
    EXPECT_EQ(scenes.playPhase, ScenePhase::FadeIn);
    EXPECT_EQ(scenes.playCounter, 0);
    EXPECT_EQ(scenes.endingPhase, ScenePhase::FadeIn);
    EXPECT_EQ(scenes.endingCounter, 0);
    EXPECT_EQ(scenes.blackAlpha, 0);
    EXPECT_EQ(scenes.whiteAlpha, 0);
    EXPECT_EQ(speech.currentVoice, -1);
    EXPECT_EQ(speech.pendingVoice, -1);
    EXPECT_EQ(speech.messageText[0], '\0');
    EXPECT_EQ(speech.messageTimer, 0);
    EXPECT_EQ(game.clickCount, 0u);
    EXPECT_EQ(game.currentView, View::DeskWall);
}
