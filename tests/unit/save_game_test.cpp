// The saved game: its text keeps every field, a text that is cut, damaged,
// of another version or out of the game's rules is refused; the file is
// replaced atomically; the autosave writes after changing clicks, restores
// on continue, deletes at the ending and warns once when it cannot write.
#include "shell/save_game.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "interactions/dispatch.h"
#include "platform/save_file.h"
#include "room/frame_input.h"
#include "room/navigation.h"
#include "shell/autosave.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

namespace {

namespace fs = std::filesystem;

// A game in the middle of room two: items in several forms, a selection, an
// open close-up, turned dials and some doors and details, every field
// agreeing with the others as play leaves them.
GameState midGame() {
    GameState s{};
    s.cameFrom.fill(NoStrip);
    s.cameFrom[indexOf(View::ShoeCabinet)] = View::ExitDoor;
    s.cameFrom[indexOf(View::ExitDoor)] = View::EntranceWall;
    s.clickCount = 4294967295u;
    s.currentView = View::CabinetTop;
    s.itemState.cells.fill(ItemState::None);
    s.itemState[ItemId::Capsule] = ItemState::UsedUp;
    s.itemState[ItemId::Hammer] = ItemState::UsedUp;
    s.itemState[ItemId::Picture] = ItemState::Held;
    s.itemState[ItemId::Key] = ItemState::UsedUp;
    s.itemState[ItemId::Dye] = ItemState::UsedUp;
    s.itemState[ItemId::Cup] = ItemState::Stage3;
    s.itemState[ItemId::Wire] = ItemState::Stage2;
    s.itemState[ItemId::Pencil] = ItemState::UsedUp;
    s.itemState[ItemId::RedMemo] = ItemState::Stage2;
    s.itemState[ItemId::Scissors] = ItemState::UsedUp;
    s.selectedItem = ItemId::Picture;
    s.closeUpItem = ItemId::Cup;
    s.digitDial = {9, 0, 3, 7};
    s.kanaDial = {0, 9, 9, 1};
    s.digitLockSolved = 1;
    s.kanaLockSolved = 1;
    s.innerDoorUnlocked = 1;
    s.stringCut = 1;
    s.zoom17 = 1;
    s.zoom34 = 1;
    return s;
}

std::string readFile(const fs::path& path) {
    if (!fs::is_regular_file(path)) return "";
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
    s.waterRunning = 255;  // any non-zero byte is true
    const SaveReading back = parseSave(formatSave(s));
    ASSERT_TRUE(back.state) << back.problem;
    s.waterRunning = 1;
    EXPECT_EQ(formatSave(*back.state), formatSave(s));
    EXPECT_EQ(back.state->digitDial, s.digitDial);
    EXPECT_EQ(back.state->closeUpItem, ItemId::Cup);
    EXPECT_LT(formatSave(s).size(), 1024u);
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

// A save of the version before the way back was kept: the same game, every
// close view leading back by the table, and combining not yet told.
TEST(SaveText, ReadsTheVersionBeforeWithItsNewFieldsAsInANewGame) {
    GameState game = midGame();
    std::string text = formatSave(game);
    // Version 1 is today's text without its last two lines.
    text.replace(0, text.find('\n'), "pomurin-escape save 1");
    text.resize(text.find("cameFrom "));
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(saveChecksum(text)));
    const SaveReading reading = parseSave(text + "check " + sum + "\n");
    ASSERT_TRUE(reading.state) << reading.problem;
    game.cameFrom.fill(NoStrip);
    game.combineTaught = 0;
    EXPECT_EQ(formatSave(*reading.state), formatSave(game));
    // Cut one line more, it is no save of that version.
    text.resize(text.rfind("zoom34 "));
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(saveChecksum(text)));
    EXPECT_FALSE(parseSave(text + "check " + sum + "\n").state);
}

// The bytes of a save are what the next release must read: a game that
// writes or checks them any other way (another checksum, another spelling)
// refuses every save on the players' disks. When the version is raised, this
// text is the new version's.
TEST(SaveText, AFixedGameIsThisExactText) {
    const std::string text =
        "pomurin-escape save 2\n"
        "clickCount 4294967295\n"
        "currentView 40\n"
        "itemState -1 -1 -1 0 0 -1 -1 0 3 -1 2 0 0 2 1\n"
        "selectedItem 14\n"
        "closeUpItem 8\n"
        "digitDial 9 0 3 7\n"
        "kanaDial 0 9 9 1\n"
        "innerDoorUnlocked 1\n"
        "waterRunning 0\n"
        "stringCut 1\n"
        "soundMachinePowered 0\n"
        "greenLockOpen 0\n"
        "digitLockSolved 1\n"
        "kanaLockSolved 1\n"
        "exitUnlocked 0\n"
        "zoom4 0\n"
        "zoom10 0\n"
        "zoom16 0\n"
        "zoom17 1\n"
        "zoom31 0\n"
        "zoom32 0\n"
        "zoom34 1\n"
        "cameFrom -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 "
        "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 27 37 -1 -1\n"
        "combineTaught 1\n"
        "check 778de235\n";
    const SaveReading reading = parseSave(text);
    ASSERT_TRUE(reading.state) << reading.problem;
    EXPECT_EQ(formatSave(*reading.state), text);
    const GameState& s = *reading.state;
    EXPECT_EQ(s.clickCount, 4294967295u);
    EXPECT_EQ(s.currentView, View::CabinetTop);
    EXPECT_EQ(s.itemState[ItemId::Cup], stage::CupRedWater);
    EXPECT_EQ(s.itemState[ItemId::Wire], stage::WireBent);
    EXPECT_EQ(s.selectedItem, ItemId::Picture);
    EXPECT_EQ(s.closeUpItem, ItemId::Cup);
    EXPECT_EQ(s.digitDial, (std::array<std::int8_t, 4>{9, 0, 3, 7}));
    EXPECT_EQ(s.zoom34, 1);
    EXPECT_EQ(s.cameFrom[indexOf(View::ShoeCabinet)], View::ExitDoor);
    EXPECT_EQ(s.cameFrom[indexOf(View::ExitDoor)], View::EntranceWall);
    EXPECT_EQ(s.combineTaught, 1);
    // The same game as version 1 wrote it, before the way back and combining
    // were kept, still reads: every way back the table's, combining untold.
    const std::string versionOne =
        "pomurin-escape save 1\n"
        "clickCount 4294967295\n"
        "currentView 40\n"
        "itemState -1 -1 -1 0 0 -1 -1 0 3 -1 2 0 0 2 1\n"
        "selectedItem 14\n"
        "closeUpItem 8\n"
        "digitDial 9 0 3 7\n"
        "kanaDial 0 9 9 1\n"
        "innerDoorUnlocked 1\n"
        "waterRunning 0\n"
        "stringCut 1\n"
        "soundMachinePowered 0\n"
        "greenLockOpen 0\n"
        "digitLockSolved 1\n"
        "kanaLockSolved 1\n"
        "exitUnlocked 0\n"
        "zoom4 0\n"
        "zoom10 0\n"
        "zoom16 0\n"
        "zoom17 1\n"
        "zoom31 0\n"
        "zoom32 0\n"
        "zoom34 1\n"
        "check 8c1c2416\n";
    const SaveReading older = parseSave(versionOne);
    ASSERT_TRUE(older.state) << older.problem;
    GameState expected = s;
    expected.cameFrom.fill(NoStrip);
    expected.combineTaught = 0;
    EXPECT_EQ(formatSave(*older.state), formatSave(expected));
}

// An older save lacks the lines of what came since: it is refused as older,
// even with its check made to fit, never read as if it were current.
TEST(SaveText, RefusesAnOlderVersionWithItsReason) {
    const std::string older = "0";  // older than any version this game still reads
    std::string text = formatSave(midGame());
    text.replace(0, text.find('\n'), "pomurin-escape save " + older);
    text.resize(text.rfind("check "));
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(saveChecksum(text)));
    const SaveReading reading = parseSave(text + "check " + sum + "\n");
    EXPECT_FALSE(reading.state);
    EXPECT_EQ(reading.problem, "the save is of another version (" + older + "; this game reads " +
                                   std::to_string(SaveFormatVersion) + ")");
}

TEST(SaveText, RefusesAnotherVersionAndForeignFiles) {
    const std::string later = std::to_string(SaveFormatVersion + 1);
    std::string other = formatSave(midGame());
    other.replace(0, other.find('\n'), "pomurin-escape save " + later);
    EXPECT_NE(parseSave(other).problem.find("another version (" + later), std::string::npos);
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
        {"itemState", "itemState -1 -1 -1 0 0 -1 -1 0 3 -1 2 0 0 2 4"},   // no Stage4
        {"itemState", "itemState -1 -1 -1 0 0 -1 -1 0 3 -1 2 0 0 2"},     // fourteen
        {"itemState", "itemState -1 -1 -1 -1 0 -1 -1 0 3 -1 2 0 0 2 1"},  // Banknote used up
        {"itemState", "itemState -1 -1 -1 0 0 -1 -1 0 -1 -1 2 0 0 2 1"},  // Cup used up
        {"itemState", "itemState -1 2 -1 0 0 -1 -1 0 3 -1 2 0 0 2 1"},    // a Key of two forms
        {"itemState", "itemState -1 -1 -1 0 0 -1 -1 0 3 -1 2 0 3 2 1"},   // NumberMemo Stage3
        {"selectedItem", "selectedItem 0"},                               // used up
        {"selectedItem", "selectedItem 1"},                               // never taken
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
        // A way back that no rule of that view leads into, or one for a wall.
        {"cameFrom",
         "cameFrom -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 "
         "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 26 -1 -1"},
        {"cameFrom",
         "cameFrom 1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 "
         "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1"},
        {"cameFrom",
         "cameFrom -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 "
         "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 41 -1 -1 -1"},
        {"combineTaught", "combineTaught 2"},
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
          std::pair{"kanaDial", "kanaDial 0 0 9 9"},
          // The bed entered from the window wall, the window from the desk wall.
          std::pair{"cameFrom",
                    "cameFrom -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 1 10 -1 -1 0 -1 -1 -1 -1 -1 -1 -1 -1 "
                    "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1"}})
        EXPECT_TRUE(parseSave(withLine(text, field, line)).state) << line;
}

// Saves whose fields are each in range but contradict each other: play
// never leaves the game so, and a game continued from one could be stuck.
TEST(SaveText, RefusesFieldsThatContradictEachOther) {
    using enum ItemId;
    using enum ItemState;
    const struct {
        const char* what;
        void (*change)(GameState&);
    } contradictions[] = {
        {"in room two, the inner door locked",
         [](GameState& s) {
             s.innerDoorUnlocked = 0;
             s.itemState[Key] = Held;
         }},
        {"the Key used up, the inner door locked", [](GameState& s) { s.innerDoorUnlocked = 0; }},
        {"the Key found, the digit lock shut", [](GameState& s) { s.digitLockSolved = 0; }},
        {"the door unlocked, the Key still held", [](GameState& s) { s.itemState[Key] = Held; }},
        {"the Scissors used up, the string whole", [](GameState& s) { s.stringCut = 0; }},
        {"the Battery used up, the machine dead",
         [](GameState& s) { s.itemState[Battery] = UsedUp; }},
        {"the green lock open, the GreenKey unused", [](GameState& s) { s.greenLockOpen = 1; }},
        {"the exit unlocked, the Wire not in it", [](GameState& s) { s.exitUnlocked = 1; }},
        {"the capsule broken, the Hammer whole", [](GameState& s) { s.itemState[Hammer] = Held; }},
        {"the Picture found, the capsule whole",
         [](GameState& s) {
             s.itemState[Capsule] = Held;
             s.itemState[Hammer] = Held;
         }},
        {"red water without the dye", [](GameState& s) { s.itemState[Dye] = Held; }},
        {"the dye used up, the cup empty",
         [](GameState& s) {
             s.itemState[Cup] = Held;
             s.closeUpItem = NoItem;
         }},
        {"the memo rubbed, the Pencil unused", [](GameState& s) { s.itemState[Pencil] = Held; }},
        {"the Wire shaped, the Pliers unused",
         [](GameState& s) {
             s.itemState[Wire] = Stage3;
             s.itemState[Pliers] = Held;
         }},
        {"the Dye taken, the kana lock shut", [](GameState& s) { s.kanaLockSolved = 0; }},
        {"behind the green lock while it is shut",
         [](GameState& s) { s.currentView = View::ToiletShelf; }},
        {"behind the string while it is whole",
         [](GameState& s) {
             s.currentView = View::MoneyTin;
             s.stringCut = 0;
             s.itemState[Scissors] = Held;
         }},
        // Early in room one, where no other rule holds the door.
        {"the Key used up in room one, the inner door locked",
         [](GameState& s) {
             s = GameState{};
             s.selectedItem = s.closeUpItem = NoItem;
             s.cameFrom.fill(NoStrip);
             s.digitLockSolved = 1;
             s.itemState[Key] = UsedUp;
         }},
    };
    ASSERT_TRUE(parseSave(formatSave(midGame())).state) << parseSave(formatSave(midGame())).problem;
    for (const auto& c : contradictions) {
        GameState s = midGame();
        c.change(s);
        const SaveReading reading = parseSave(formatSave(s));
        EXPECT_FALSE(reading.state) << c.what;
        EXPECT_NE(reading.problem.find("contradict"), std::string::npos)
            << c.what << ": " << reading.problem;
    }
}

// The other side of those rules: every state that play reaches is accepted.
// The walkthrough's clicks from the title to the exit, and from every tenth
// of its steps a few hundred random clicks, each state saved and read back.
TEST(SaveText, AcceptsEveryStatePlayReaches) {
    std::vector<std::pair<int, int>> clicks;
    std::ifstream script(ESCAPE_SOURCE_DIR "/tests/scenarios/walkthrough.txt");
    for (std::string line; std::getline(script, line);) {
        int x = 0, y = 0;
        if (std::sscanf(line.c_str(), "click %d %d", &x, &y) == 2) clicks.emplace_back(x, y);
    }
    ASSERT_GT(clicks.size(), 100u);
    auto clickAt = [](int x, int y) {
        input.prevButtons = 0;
        input.curButtons = 1;
        input.mouseX = x;
        input.mouseY = y;
        dispatchClick();
    };
    auto check = [](const char* when, std::size_t step) {
        const SaveReading reading = parseSave(formatSave(game));
        ASSERT_TRUE(reading.state) << when << " " << step << ": " << reading.problem << "\n"
                                   << formatSave(game);
    };
    resetGameState();
    // The walkthrough's first click leaves the title.
    unsigned seed = 20;
    for (std::size_t step = 1; step < clicks.size(); ++step) {
        clickAt(clicks[step].first, clicks[step].second);
        check("walkthrough step", step);
        if (step % 10 != 0) continue;
        const GameState there = game;
        for (int i = 0; i < 300; ++i) {
            seed = seed * 1103515245u + 12345u;
            clickAt(static_cast<int>((seed >> 8) % 800), static_cast<int>((seed >> 20) % 600));
            check("random click after step", step);
        }
        game = there;
    }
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
    // A file past the limit is refused before it is read.
    const FileResult large = readSmallFile(path, 3, text);
    EXPECT_TRUE(large.tooLarge);
    EXPECT_EQ(text, "");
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

// One run of the game on the data folder: the start, a new game, one click
// in play (the right strip: the next wall), the close. What the start offered
// and what the whole run said on stderr.
struct GameRun {
    bool offered = false;
    std::string said;
};

GameRun playOneClick(const fs::path& dataFolder) {
    GameRun run;
    setSaveDataFolder(dataFolder.string());
    ::testing::internal::CaptureStderr();
    readSaveAtStartUp();
    run.offered = continueOffered();
    scenes.scene = Scene::Play;
    resetGameState();
    beginChosenGame();
    scenes.playPhase = ScenePhase::Active;
    clickInPlay(790, 200);
    saveOnClose();
    run.said = ::testing::internal::GetCapturedStderr();
    return run;
}

std::string saveOf(void (*change)(GameState&)) {
    GameState s = midGame();
    change(s);
    std::string text = formatSave(s);
    const std::size_t check = text.rfind("check ");
    text.resize(check);
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(saveChecksum(text)));
    return text + "check " + sum + "\n";
}

int heldLock = -1;  // another game's lock on the folder, in the row that needs one

// What stands in the data folder before a run, what the run says and does,
// and what the folder holds after it. Each row is one way a save is found
// at start-up.
TEST_F(SaveFolder, EachKindOfSaveFileAtStartUp) {
    const std::string good = formatSave(midGame());
    std::string damaged = good;
    damaged[damaged.find("clickCount ") + 11] = '3';
    const std::string laterVersion = std::to_string(SaveFormatVersion + 1);
    const std::string later = "pomurin-escape save " + laterVersion + "\nclickCount 5\n";
    const std::string laterRefused = "another version (" + laterVersion;
    const std::string contradicting = saveOf([](GameState& s) { s.innerDoorUnlocked = 0; });
    const std::string huge(100000, 'x');
    const struct {
        const char* what;
        std::function<void(const fs::path&)> before;
        const char* said;  // a part of the one line on stderr; null: silence
        bool offered;      // the title offers to continue
        bool saves;        // the click of the new game is saved
        std::function<void(const fs::path&)> after;
    } cases[] = {
        {"a later version's save is kept aside",
         [&](const fs::path& d) { std::ofstream(d / "save") << later; }, laterRefused.c_str(),
         false, true, [&](const fs::path& d) { EXPECT_EQ(readFile(d / "save.refused-1"), later); }},
        {"a damaged save is kept aside",
         [&](const fs::path& d) { std::ofstream(d / "save") << damaged; }, "check does not match",
         false, true,
         [&](const fs::path& d) { EXPECT_EQ(readFile(d / "save.refused-1"), damaged); }},
        {"a save whose fields contradict is kept aside",
         [&](const fs::path& d) { std::ofstream(d / "save") << contradicting; }, "contradict",
         false, true,
         [&](const fs::path& d) { EXPECT_EQ(readFile(d / "save.refused-1"), contradicting); }},
        {"a huge save is kept aside unread",
         [&](const fs::path& d) { std::ofstream(d / "save") << huge; }, "100000 bytes", false, true,
         [&](const fs::path& d) { EXPECT_EQ(fs::file_size(d / "save.refused-1"), huge.size()); }},
        {"the last three refused saves are kept",
         [&](const fs::path& d) {
             for (const char* n : {"1", "2", "3"})
                 std::ofstream(d / ("save.refused-" + std::string(n))) << n;
             std::ofstream(d / "save") << damaged;
         },
         "save.refused-1", false, true,
         [&](const fs::path& d) {
             EXPECT_EQ(readFile(d / "save.refused-1"), damaged);
             EXPECT_EQ(readFile(d / "save.refused-2"), "1");
             EXPECT_EQ(readFile(d / "save.refused-3"), "2");
             EXPECT_FALSE(fs::exists(d / "save.refused-4"));
         }},
        {"temporary files of writes cut short are cleared",
         [&](const fs::path& d) {
             std::ofstream(d / "save") << good;
             for (const char* n : {"save.Ab12Cd", "save.000000", "save.bak", "save.refused-1"})
                 std::ofstream(d / n) << "x";
             // A file's time may run ahead of the clock: it goes all the same.
             fs::last_write_time(d / "save.000000",
                                 fs::last_write_time(d / "save.000000") + std::chrono::seconds(2));
         },
         nullptr, true, true,
         [&](const fs::path& d) {
             EXPECT_FALSE(fs::exists(d / "save.Ab12Cd"));
             EXPECT_FALSE(fs::exists(d / "save.000000"));
             EXPECT_TRUE(fs::exists(d / "save.bak"));
             EXPECT_TRUE(fs::exists(d / "save.refused-1"));
         }},
        {"a folder at the save's place is left alone",
         [&](const fs::path& d) { fs::create_directories(d / "save" / "mine"); }, "is a folder",
         false, false, [&](const fs::path& d) { EXPECT_TRUE(fs::exists(d / "save" / "mine")); }},
        {"a FIFO at the save's place is left alone",
         [&](const fs::path& d) { ASSERT_EQ(mkfifo((d / "save").c_str(), 0600), 0); }, "FIFO",
         false, false, [&](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "save")); }},
        {"a save that is a symbolic link is written through it",
         [&](const fs::path& d) {
             fs::create_directories(d / ".." / "elsewhere");
             std::ofstream(d / ".." / "elsewhere" / "real") << good;
             fs::create_symlink("../elsewhere/real", d / "save");
         },
         nullptr, true, true,
         [&](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "save"));
             EXPECT_EQ(std::distance(fs::directory_iterator(d / ".." / "elsewhere"), {}), 1);
         }},
        {"a second game plays without saving, and leaves the first one's writes alone",
         [&](const fs::path& d) {
             std::ofstream(d / "save") << good;
             std::ofstream(d / "save.Ab12Cd") << "x";  // the first game writing now
             heldLock = open((d / "lock").c_str(), O_RDWR | O_CREAT, 0600);
             ASSERT_EQ(flock(heldLock, LOCK_EX | LOCK_NB), 0);
         },
         "another running game", true, false,
         [&](const fs::path& d) {
             EXPECT_EQ(readFile(d / "save"), good);
             EXPECT_TRUE(anotherGameHoldsTheSave());
             EXPECT_TRUE(fs::exists(d / "save.Ab12Cd"));
             close(heldLock);
         }},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = root / std::to_string(++row) / "data";
        fs::create_directories(data);
        c.before(data);
        const std::string before = readFile(data / "save");
        const GameRun run = playOneClick(data);
        if (c.said) {
            EXPECT_NE(run.said.find(c.said), std::string::npos) << run.said;
            EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
            EXPECT_LT(run.said.size(), 400u) << run.said;
        } else {
            EXPECT_EQ(run.said, "");
        }
        EXPECT_EQ(run.offered, c.offered);
        if (c.saves) {
            const SaveReading saved = parseSave(readFile(data / "save"));
            ASSERT_TRUE(saved.state) << saved.problem;
            EXPECT_EQ(saved.state->clickCount, 1u);
        } else if (fs::is_regular_file(data / "save")) {
            EXPECT_EQ(readFile(data / "save"), before);
        }
        c.after(data);
    }
}

// A save that fails (a full disk, here a file standing where the folder
// should be) is written again at the next click and at the close, once the
// disk takes it again; one line says it failed, one that it works again.
TEST_F(SaveFolder, AFailedSaveIsRetriedUntilOneSucceeds) {
    const fs::path data = root / "data";
    setSaveDataFolder(data.string());
    readSaveAtStartUp();
    scenes.scene = Scene::Play;
    resetGameState();
    beginChosenGame();
    scenes.playPhase = ScenePhase::Active;
    clickInPlay(790, 200);
    flushSaves();
    ASSERT_EQ(parseSave(readFile(save)).state->clickCount, 1u);

    auto breakDisk = [&] {
        fs::rename(data, root / "away");
        std::ofstream(data) << "";
    };
    auto mendDisk = [&] {
        fs::remove(data);
        fs::rename(root / "away", data);
    };
    ::testing::internal::CaptureStderr();
    // Mended before the next click: that click saves.
    breakDisk();
    clickInPlay(790, 200);
    flushSaves();
    mendDisk();
    clickInPlay(790, 200);
    flushSaves();
    EXPECT_EQ(parseSave(readFile(save)).state->clickCount, 3u);
    // Mended before the close: the close saves the click that failed.
    breakDisk();
    clickInPlay(790, 200);
    flushSaves();
    mendDisk();
    saveOnClose();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(parseSave(readFile(save)).state->clickCount, 4u);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4) << said;
    EXPECT_NE(said.find("trying again"), std::string::npos) << said;
    EXPECT_NE(said.find("saved again"), std::string::npos) << said;
}

// "はじめから" keeps the old save until the new game's first save: closing
// before playing brings the old game back; the first click replaces it.
TEST_F(SaveFolder, StartingOverKeepsTheSaveUntilTheNewGamesFirstSave) {
    setSaveDataFolder((root / "data").string());
    const std::string old = formatSave(midGame());
    ASSERT_TRUE(writeFileAtomically(save.string(), old).ok);
    for (int click = 0; click <= 1; ++click) {
        readSaveAtStartUp();
        ASSERT_TRUE(continueOffered());
        chooseStartOver();
        EXPECT_FALSE(continueOffered());
        scenes.scene = Scene::Play;
        resetGameState();
        beginChosenGame();
        EXPECT_EQ(game.clickCount, 0u);
        scenes.playPhase = ScenePhase::Active;
        if (click) clickInPlay(790, 200);
        saveOnClose();
        if (!click) {
            EXPECT_EQ(readFile(save), old);
        }
    }
    EXPECT_EQ(parseSave(readFile(save)).state->clickCount, 1u);
}

// A data folder where a file stands (the save cannot even be read: one
// line, no saving), and one on a file system that takes no new folders (read
// finds nothing, every write fails: one line when it starts failing, one at
// the close); the play goes on.
TEST_F(SaveFolder, AnUnwritableFolderWarnsOnceAndThePlayGoesOn) {
    std::ofstream(root / "blocker") << "x";
    for (auto [folder, lines] :
         {std::pair{(root / "blocker").string(), 1}, std::pair{std::string("/proc/escape"), 2}}) {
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
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), lines) << warning;
        EXPECT_NE(warning.find(folder), std::string::npos) << warning;
    }
}

}  // namespace
