// The settings file: what is read from it, how it is written, and what is
// kept after a run.
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/user_folders.h"

namespace fs = std::filesystem;

namespace {

class SettingsFile : public ::testing::Test {
protected:
    const fs::path root = fs::temp_directory_path() / ("settings_test." + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override { fs::remove_all(root); }
    static std::string contents(const fs::path& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

}  // namespace

TEST(Settings, ReadsWhatItWritesAndSkipsCommentsAndLaterKeys) {
    const Settings mine{true, true, 1024, 768, false};
    EXPECT_EQ(parseSettings(formatSettings(mine)).settings, mine);
    // The hint sign is on unless the file says otherwise; a file of the
    // defaults does not mention it.
    EXPECT_EQ(formatSettings(Settings{}).find("hints"), std::string::npos);
    SettingsRead read =
        parseSettings("\n# mine\r\n  mute=yes  \nvolume = 11\nwindow = 640x480\r\nhints = off\n");
    EXPECT_EQ(read.warning, "");
    EXPECT_EQ(read.settings, (Settings{false, true, 640, 480, false}));
    EXPECT_TRUE(parseSettings("hints = on\n").settings.hints);
}

TEST(Settings, MalformedFileGivesTheDefaultsAndOneWarning) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"fullscreen = yes\nmute = maybe\n", 2},
        {"fullscreen yes\n", 1},
        {"= yes\n", 1},
        {"window = 800\n", 1},
        {"window = 100x600\n", 1},
        {"window = 800x99999\n", 1},
        {"window = 800x600px\n", 1},
        {"window = -800x600\n", 1},
        {"mute = no\n\n\xff\xfe garbage\n", 3},
        {"hints = no\n", 1},
    };
    for (const auto& c : cases) {
        SettingsRead read = parseSettings(c.text);
        EXPECT_EQ(read.settings, Settings{}) << c.text;
        EXPECT_TRUE(read.warning.starts_with("line " + std::to_string(c.line) + " "))
            << c.text << " -> " << read.warning;
    }
}

TEST_F(SettingsFile, WritesAtomicallyIntoAFolderItMakes) {
    const fs::path path = root / "config" / "pomurin-escape" / "settings";
    EXPECT_EQ(readSettingsFile(path).warning, "") << "a missing file is no problem";
    EXPECT_EQ(writeSettingsFile(path, {true, false, 1000, 900}), "");
    EXPECT_EQ(readSettingsFile(path).settings, (Settings{true, false, 1000, 900}));
    EXPECT_EQ(writeSettingsFile(path, {false, true, 800, 600}), "");
    EXPECT_EQ(contents(path), formatSettings({false, true, 800, 600}));
    // Only the file itself: no temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1);
}

TEST_F(SettingsFile, UnreadableOrUnwritableMeansAWarningNotAFailure) {
    fs::create_directories(root / "a_folder");
    SettingsRead read = readSettingsFile((root / "a_folder").string());
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_NE(read.warning.find("cannot be read"), std::string::npos) << read.warning;

    std::ofstream(root / "bad") << "fullscreen = sometimes\n";
    read = readSettingsFile((root / "bad").string());
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_NE(read.warning.find("bad: line 1"), std::string::npos) << read.warning;

    // A folder that cannot be made (a file is in the way; chmod would not
    // stop root) and one where the file cannot be written.
    std::ofstream(root / "a_file") << "";
    EXPECT_NE(writeSettingsFile((root / "a_file" / "settings").string(), {}), "");
    fs::create_directories(root / "settings");
    EXPECT_NE(writeSettingsFile((root / "settings").string(), {}), "");
    EXPECT_TRUE(fs::is_empty(root / "settings"));
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 4) << "no temporary file left";
}

TEST(Settings, KeepsOnlyWhatThePlayerChangedDuringTheRun) {
    const Settings inFile{false, false, 1000, 900};
    const struct {
        Settings atStart, atEnd, kept;
    } cases[] = {
        // Nothing changed: the file stays as it was, even after --mute.
        {{false, true, 1000, 900}, {false, true, 1000, 900}, inFile},
        // F11 and M pressed, the window resized.
        {inFile, {true, true, 640, 480}, {true, true, 640, 480}},
        // --fullscreen, then M: the mute is kept, the one-off fullscreen is not.
        {{true, false, 1000, 900}, {true, true, 1000, 900}, {false, true, 1000, 900}},
    };
    for (const auto& c : cases) EXPECT_EQ(settingsToKeep(inFile, c.atStart, c.atEnd), c.kept);
}

TEST(UserFolders, FollowXdgWithTheHomeFallback) {
    // The environment as it was, put back at the end.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    const struct {
        const char* xdg;  // null: unset
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/conf", "/home/p", "/x/conf/pomurin-escape"},
        {"/x/conf/", "/home/p", "/x/conf/pomurin-escape"},
        {nullptr, "/home/p", "/home/p/.config/pomurin-escape"},
        {"", "/home/p", "/home/p/.config/pomurin-escape"},
        {"relative/conf", "/home/p", "/home/p/.config/pomurin-escape"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(userConfigFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(userDataFolder(), "/x/data/pomurin-escape");
    for (const auto& [name, value] : saved)
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}
