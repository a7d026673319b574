// The settings file: what is read from it, how it is written, and what is
// kept after a run.
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

TEST(Settings, ReadsWhatItWritesAndSkipsComments) {
    const Settings mine{true, true, 1024, 768};
    EXPECT_EQ(parseSettings(formatSettings(mine)).settings, mine);
    SettingsRead read = parseSettings("\n# mine\r\n  mute=yes  \nwindow = 640x480\r\n");
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.settings, (Settings{false, true, 640, 480}));
}

// Each row a text the game may find: what it takes from it and the warnings
// (one line each) it gives.
TEST(Settings, TakesWhatItCanFromATextAndWarnsOncePerKindOfFault) {
    const std::string longLine = "mute = " + std::string(100000, 'y');
    const struct {
        std::string text;
        Settings expected;
        std::vector<const char*> warnings;  // a part of each warning, in order
    } cases[] = {
        // One bad line: the others still count.
        {"fullscreen = yes\nmute = maybe\nwindow = 640x480\n",
         {true, false, 640, 480},
         {"line 2 is not understood: 'mute = maybe'; mute stays no"}},
        {"fullscreen yes\nmute = yes\n", {false, true, 800, 600}, {"line 1 is not understood"}},
        {"= yes\n", {}, {"line 1 "}},
        {"window = 800\n", {}, {"line 1 "}},
        {"window = 100x600\nmute = yes\n", {false, true, 800, 600}, {"window stays 800x600"}},
        {"window = 800x99999\n", {}, {"line 1 "}},
        {"window = -800x600\n", {}, {"line 1 "}},
        // Several bad lines: one warning names the first.
        {"mute = no\n\n\xff\xfe garbage\nfullscreen = often\nwindow = 1x1\n",
         {},
         {"line 3 is not understood: '?? garbage'; it is skipped (and 2 more lines like it)"}},
        // A misspelt key, and a key of a later version.
        {"fulscreen = yes\nmute = yes\nvolume = 11\n",
         {false, true, 800, 600},
         {"line 1 has an unknown key 'fulscreen'; it is skipped (and 1 more line like it)"}},
        {"mute = loud\nzoom = 2\n", {}, {"line 1 is not understood", "line 2 has an unknown key"}},
        // A huge line is quoted, not echoed.
        {longLine, {}, {"line 1 is not understood: 'mute = yyyyyyyyy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const SettingsRead read = parseSettings(c.text);
        EXPECT_EQ(read.settings, c.expected);
        ASSERT_EQ(read.warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_NE(read.warnings[i].find(c.warnings[i]), std::string::npos) << read.warnings[i];
            EXPECT_LT(read.warnings[i].size(), 160u) << read.warnings[i];
        }
    }
}

// Whatever size the window was left at, the file written holds one the
// reader takes.
TEST(Settings, WritesOnlyWhatItReads) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{514, 67}, std::pair{0, 0},
                        std::pair{100000, 300}, std::pair{-5, 900}}) {
        const SettingsRead read = parseSettings(formatSettings({true, true, w, h}));
        EXPECT_TRUE(read.warnings.empty()) << w << "x" << h << ": " << read.warnings.front();
        EXPECT_TRUE(read.settings.fullscreen && read.settings.mute);
        EXPECT_EQ(read.settings.windowWidth, std::clamp(w, MinWindowSide, MaxWindowSide));
        EXPECT_EQ(read.settings.windowHeight, std::clamp(h, MinWindowSide, MaxWindowSide));
    }
}

TEST_F(SettingsFile, WritesAtomicallyIntoAFolderItMakes) {
    const fs::path path = root / "config" / "pomurin-escape" / "settings";
    EXPECT_TRUE(readSettingsFile(path).warnings.empty()) << "a missing file is no problem";
    EXPECT_EQ(writeSettingsFile(path, {true, false, 1000, 900}), "");
    EXPECT_EQ(readSettingsFile(path).settings, (Settings{true, false, 1000, 900}));
    EXPECT_EQ(writeSettingsFile(path, {false, true, 800, 600}), "");
    EXPECT_EQ(contents(path), formatSettings({false, true, 800, 600}));
    // Only the file itself: no temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1);
}

// Each row a thing that may stand at the settings' place: the start never
// blocks or loads it whole, says in one line what it is, uses the defaults
// and leaves it as it is.
TEST_F(SettingsFile, RefusesWhatIsNoSettingsFileInOneLine) {
    const struct {
        const char* what;
        void (*make)(const fs::path&);
        const char* said;
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "is a folder"},
        {"a FIFO nobody writes to",
         [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is a FIFO"},
        {"a 3 GB sparse file",
         [](const fs::path& p) {
             std::ofstream(p) << "mute = yes\n";
             fs::resize_file(p, 3ull << 30);
         },
         "is 3221225472 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = root / c.what / "settings";
        fs::create_directories(path.parent_path());
        c.make(path);
        const auto start = std::chrono::steady_clock::now();
        const SettingsRead read = readSettingsFile(path.string());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(read.settings, Settings{});
        ASSERT_EQ(read.warnings.size(), 1u);
        EXPECT_NE(read.warnings[0].find(c.said), std::string::npos) << read.warnings[0];
        EXPECT_NE(read.warnings[0].find("default settings"), std::string::npos) << read.warnings[0];
        EXPECT_TRUE(read.leaveAlone);
    }
    // Nor is it replaced when settings are kept.
    EXPECT_NE(writeSettingsFile((root / "a folder" / "settings").string(), {}), "");
    EXPECT_TRUE(fs::is_directory(root / "a folder" / "settings"));
}

TEST_F(SettingsFile, AFileWithABadLineOrAnUnmakeableFolderMeansAWarningNotAFailure) {
    std::ofstream(root / "bad") << "fullscreen = sometimes\nmute = yes\n";
    const SettingsRead read = readSettingsFile((root / "bad").string());
    EXPECT_EQ(read.settings, (Settings{false, true, 800, 600}));
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_NE(read.warnings[0].find("bad: line 1"), std::string::npos) << read.warnings[0];
    EXPECT_FALSE(read.leaveAlone);
    // A folder that cannot be made (a file is in the way; chmod would not
    // stop root).
    std::ofstream(root / "a_file") << "";
    EXPECT_NE(writeSettingsFile((root / "a_file" / "settings").string(), {}), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 2) << "no temporary file left";
}

TEST_F(SettingsFile, ClearsStaleTemporariesAndWritesThroughALink) {
    const fs::path folder = root / "config";
    fs::create_directories(folder / "real");
    std::ofstream(folder / "real" / "settings") << "mute = yes\n";
    fs::create_symlink("real/settings", folder / "settings");
    for (const char* name : {"settings.aB3xY9", "settings.Qq0000"})
        std::ofstream(folder / name) << "fullscreen = ";
    // One left by a crash long ago, one that another game writes right now.
    fs::last_write_time(folder / "settings.aB3xY9",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(readSettingsFile((folder / "settings").string()).settings,
              (Settings{false, true, 800, 600}));
    EXPECT_FALSE(fs::exists(folder / "settings.aB3xY9"));
    EXPECT_TRUE(fs::exists(folder / "settings.Qq0000"));

    EXPECT_EQ(writeSettingsFile((folder / "settings").string(), {true, true, 640, 480}), "");
    EXPECT_TRUE(fs::is_symlink(folder / "settings"));
    EXPECT_EQ(contents(folder / "real" / "settings"), formatSettings({true, true, 640, 480}));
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
