// The saved game: its text keeps every field, a text that is cut, damaged,
// of another version or out of the game's rules is refused; the file is
// replaced atomically; the autosave writes after changing clicks, restores
// on continue, deletes at the ending and warns once when it cannot write.
#include "shell/save_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/save_file.h"
#include "room/frame_input.h"
#include "shell/autosave.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

namespace {

namespace fs = std::filesystem;

// A game in the middle of room one: items in several forms, a selection, an
// open close-up, turned dials and some doors and details.
GameState midGame() {
    GameState s{};
    s.clickCount = 4294967295u;
    s.currentView = View::CabinetTop;
    s.itemState.cells.fill(ItemState::None);
    s.itemState[ItemId::Capsule] = ItemState::UsedUp;
    s.itemState[ItemId::Picture] = ItemState::Held;
    s.itemState[ItemId::Cup] = ItemState::Stage3;
    s.itemState[ItemId::Wire] = ItemState::Stage2;
    s.itemState[ItemId::RedMemo] = ItemState::Stage2;
    s.selectedItem = ItemId::Picture;
    s.closeUpItem = ItemId::Cup;
    s.digitDial = {9, 0, 3, 7};
    s.kanaDial = {0, 9, 9, 1};
    s.stringCut = 1;
    s.zoom17 = 1;
    s.zoom34 = 1;
    s.exitUnlocked = 1;
    return s;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The text with line `name` replaced by `line` and the check made to fit, so
// that only the field's own check can refuse it.
std::string withLine(std::string text, const std::string& name, const std::string& line) {
    const std::size_t at = text.find("\n" + name + " ") + 1;
    text.replace(at, text.find('\n', at) - at, line);
    const std::size_t check = text.rfind("check ");
    text.resize(check);
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(saveChecksum(text)));
    return text + "check " + sum + "\n";
}

TEST(SaveText, KeepsEveryFieldAndWritesFlagsAsZeroOrOne) {
    GameState s = midGame();
    s.greenLockOpen = 255;  // any non-zero byte is true
    const SaveReading back = parseSave(formatSave(s));
    ASSERT_TRUE(back.state) << back.problem;
    s.greenLockOpen = 1;
    EXPECT_EQ(formatSave(*back.state), formatSave(s));
    EXPECT_EQ(back.state->digitDial, s.digitDial);
    EXPECT_EQ(back.state->closeUpItem, ItemId::Cup);
    EXPECT_LT(formatSave(s).size(), 512u);
}

TEST(SaveText, RefusesEveryCutAndEveryChangedByte) {
    const std::string text = formatSave(midGame());
    for (std::size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(parseSave(text.substr(0, n)).state) << "cut to " << n << " bytes";
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string garbled = text;
        garbled[i] = static_cast<char>(garbled[i] ^ 0x04);
        EXPECT_FALSE(parseSave(garbled).state) << "byte " << i << " changed";
    }
    EXPECT_FALSE(parseSave(text + text).state);
    EXPECT_FALSE(parseSave(text + std::string(SaveTextLimit, '\n')).state);
}

TEST(SaveText, RefusesAnotherVersionAndForeignFiles) {
    std::string other = formatSave(midGame());
    other.replace(0, other.find('\n'), "pomurin-escape save 2");
    EXPECT_NE(parseSave(other).problem.find("another version (2"), std::string::npos);
    for (const char* foreign : {"", "\n", "hello\n", "pomurin-escape save\n", "\xEF\xBB\xBF\n"})
        EXPECT_NE(parseSave(foreign).problem, "") << foreign;
}

// Each row keeps a valid check, so only the range and rule checks can refuse it.
TEST(SaveText, RefusesValuesOutOfRangeOrAgainstTheGamesRules) {
    const std::string text = formatSave(midGame());
    const struct {
        const char* field;
        const char* line;
    } refused[] = {
        {"clickCount", "clickCount 4294967296"},
        {"clickCount", "clickCount -1"},
        {"clickCount", "clickCount +5"},
        {"clickCount", "clickCount 05"},
        {"clickCount", "clickCount  5"},
        {"clickCount", "clickCount 5 "},
        {"clickCount", "clickCount 5\r"},
        {"clickCount", "clickCount x"},
        {"currentView", "currentView 41"},
        {"currentView", "currentView -1"},
        {"currentView", "currentView -0"},
        {"itemState", "itemState -1 0 0 0 0 0 0 0 3 0 2 0 0 2 4"},   // no Stage4
        {"itemState", "itemState -1 0 0 0 0 0 0 0 3 0 2 0 0 2"},     // fourteen
        {"itemState", "itemState -1 0 0 -1 0 0 0 0 3 0 2 0 0 2 1"},  // Banknote used up
        {"itemState", "itemState -1 0 0 0 0 0 0 0 -1 0 2 0 0 2 1"},  // Cup used up
        {"itemState", "itemState -1 2 0 0 0 0 0 0 3 0 2 0 0 2 1"},   // a Key of two forms
        {"itemState", "itemState -1 0 0 0 0 0 0 0 3 0 2 0 3 2 1"},   // NumberMemo Stage3
        {"selectedItem", "selectedItem 0"},                          // used up
        {"selectedItem", "selectedItem 1"},                          // never taken
        {"selectedItem", "selectedItem 15"},
        {"selectedItem", "selectedItem -2"},
        {"closeUpItem", "closeUpItem 0"},
        {"closeUpItem", "closeUpItem 5"},
        {"closeUpItem", "closeUpItem 15"},
        {"digitDial", "digitDial 9 0 3 10"},
        {"digitDial", "digitDial 9 0 3"},
        {"kanaDial", "kanaDial -1 9 9 1"},
        {"kanaDial", "kanaDial 0 9 9 1 0"},
        {"zoom17", "zoom17 2"},
        {"zoom17", "zoom17 255"},
        {"exitUnlocked", "exitUnlocked"},
    };
    for (const auto& r : refused) {
        const SaveReading reading = parseSave(withLine(text, r.field, r.line));
        EXPECT_FALSE(reading.state) << r.line;
        EXPECT_NE(reading.problem.find(r.field), std::string::npos) << reading.problem;
    }
    // Lines in another order are not this version's save either.
    std::string swapped = withLine(text, "kanaDial", "digitDial 9 0 3 7");
    swapped = withLine(swapped, "digitDial", "kanaDial 0 9 9 1");
    ASSERT_LT(swapped.find("kanaDial"), swapped.find("digitDial"));
    EXPECT_FALSE(parseSave(swapped).state);
    // The edges of each range are fine.
    for (auto [field, line] :
         {std::pair{"currentView", "currentView 0"}, std::pair{"clickCount", "clickCount 0"},
          std::pair{"closeUpItem", "closeUpItem -1"}, std::pair{"selectedItem", "selectedItem 14"},
          std::pair{"kanaDial", "kanaDial 0 0 9 9"}})
        EXPECT_TRUE(parseSave(withLine(text, field, line)).state) << line;
}

class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/escape-save-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        save = root / "data" / "save";
    }
    void TearDown() override {
        flushSaves();
        setSaveDataFolder(std::nullopt);
        fs::remove_all(root);
    }
    fs::path root;
    fs::path save;
};

TEST_F(SaveFolder, WritesAtomicallyIntoNewFoldersAndReadsBack) {
    const std::string path = save.string();
    ASSERT_TRUE(writeFileAtomically(path, "first\n").ok);
    ASSERT_TRUE(writeFileAtomically(path, "second\n").ok);
    EXPECT_EQ(fs::status(save.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    std::string text;
    EXPECT_TRUE(readSmallFile(path, 100, text).ok);
    EXPECT_EQ(text, "second\n");
    // Nothing but the file is left in its folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(save.parent_path()), {}), 1);
    // A file past the limit is read only one byte past it.
    EXPECT_TRUE(readSmallFile(path, 3, text).ok);
    EXPECT_EQ(text.size(), 4u);
    EXPECT_TRUE(deleteFile(path).ok);
    EXPECT_TRUE(deleteFile(path).ok);
    const FileResult missing = readSmallFile(path, 100, text);
    EXPECT_TRUE(missing.missing);
    // A folder that cannot be made: a file stands where it should be.
    std::ofstream(root / "blocker") << "x";
    const FileResult blocked = writeFileAtomically((root / "blocker" / "save").string(), "x");
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.error, "");
}

// One click of the play scene as the frame loop runs it.
void clickInPlay(int x, int y) {
    input.prevButtons = 0;
    input.curButtons = 1;
    input.mouseX = x;
    input.mouseY = y;
    updateScene(Scene::Play);
    input.prevButtons = 1;
    input.curButtons = 0;
    updateScene(Scene::Play);
}

TEST_F(SaveFolder, AutosaveWritesChangingClicksContinuesAndDeletesAtTheEnding) {
    setSaveDataFolder((root / "data").string());
    readSaveAtStartUp();
    EXPECT_FALSE(continueOffered());

    // A new game: nothing is written until a click changes the record.
    scenes.scene = Scene::Play;
    resetGameState();
    beginChosenGame();
    scenes.playPhase = ScenePhase::Active;
    saveOnClose();
    EXPECT_FALSE(fs::exists(save));
    clickInPlay(790, 200);  // the right strip: the next wall
    flushSaves();
    ASSERT_TRUE(fs::exists(save));
    SaveReading saved = parseSave(readFile(save));
    ASSERT_TRUE(saved.state) << saved.problem;
    EXPECT_EQ(saved.state->currentView, View::WindowWall);
    EXPECT_EQ(saved.state->clickCount, 1u);

    // Closing keeps what a replay `set` changed without a click.
    game.zoom4 = 1;
    saveOnClose();
    EXPECT_EQ(parseSave(readFile(save)).state->zoom4, 1);

    // The next start offers it; continuing brings the record back.
    const std::string before = formatSave(game);
    resetGameState();
    readSaveAtStartUp();
    EXPECT_TRUE(continueOffered());
    chooseContinue();
    beginChosenGame();
    EXPECT_EQ(formatSave(game), before);

    // Reaching the ending deletes the save, and the title offers nothing.
    deleteSaveAtEnding();
    flushSaves();
    EXPECT_FALSE(fs::exists(save));
    EXPECT_FALSE(continueOffered());
}

TEST_F(SaveFolder, StartOverDeletesTheSaveAndBeginsNew) {
    setSaveDataFolder((root / "data").string());
    ASSERT_TRUE(writeFileAtomically(save.string(), formatSave(midGame())).ok);
    readSaveAtStartUp();
    ASSERT_TRUE(continueOffered());
    chooseStartOver();
    resetGameState();
    beginChosenGame();
    flushSaves();
    EXPECT_FALSE(fs::exists(save));
    EXPECT_EQ(game.clickCount, 0u);
    EXPECT_FALSE(continueOffered());
}

TEST_F(SaveFolder, AnUnusableSaveIsIgnoredWithOneWarning) {
    setSaveDataFolder((root / "data").string());
    std::string text = formatSave(midGame());
    text[text.size() / 2] ^= 1;
    ASSERT_TRUE(writeFileAtomically(save.string(), text).ok);
    ::testing::internal::CaptureStderr();
    readSaveAtStartUp();
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(continueOffered());
    EXPECT_NE(warning.find("ignored"), std::string::npos) << warning;
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1);
}

// A data folder where a file stands (the save cannot even be read), and one
// on a file system that takes no new folders (read finds nothing, the first
// write fails).
TEST_F(SaveFolder, AnUnwritableFolderWarnsOnceAndThePlayGoesOn) {
    std::ofstream(root / "blocker") << "x";
    for (const std::string& folder : {(root / "blocker").string(), std::string("/proc/escape")}) {
        setSaveDataFolder(folder);
        ::testing::internal::CaptureStderr();
        readSaveAtStartUp();
        scenes.scene = Scene::Play;
        resetGameState();
        beginChosenGame();
        scenes.playPhase = ScenePhase::Active;
        for (int i = 0; i < 3; ++i) {
            clickInPlay(790, 200);
            flushSaves();
        }
        saveOnClose();
        const std::string warning = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.currentView, View::CupboardWall);
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
        EXPECT_NE(warning.find("without saving"), std::string::npos) << warning;
    }
}

}  // namespace
