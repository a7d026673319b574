// Where the game looks for img/ and sound/, and what it says when they are
// nowhere.
#include "shell/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using Folders = std::vector<std::string>;

TEST(DataFolder, CandidatesInOrderEachOnce) {
    const struct {
        DataFolderPlaces places;
        Folders expected;
    } cases[] = {
        // An installed game: its own folder, then the data beside it, then
        // where it was built to go.
        {{"", "/opt/p/games", "../share/games/pomurin-escape",
          "/usr/local/share/games/pomurin-escape"},
         {"/opt/p/games", "/opt/p/share/games/pomurin-escape",
          "/usr/local/share/games/pomurin-escape"}},
        // --data is the only candidate: a wrong folder given by hand is
        // reported, not replaced by another.
        {{"/my/data", "/opt/p/games", "../share/games/pomurin-escape", "/usr/share"}, {"/my/data"}},
        // Installed where it was built to go: that folder once.
        {{"", "/usr/games/", "../share/games/x", "/usr/share/games/x"},
         {"/usr/games", "/usr/share/games/x"}},
        // The program's folder unknown: only the configured place.
        {{"", "", "../share/games/x", "/usr/share/games/x"}, {"/usr/share/games/x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataFolderCandidates(c.places), c.expected) << c.places.executableFolder;
}

TEST(DataFolder, FindsTheFirstFolderWithImgOrSound) {
    const fs::path root =
        fs::temp_directory_path() / ("data_folder_test." + std::to_string(getpid()));
    fs::create_directories(root / "empty");
    fs::create_directories(root / "sounds_only" / "sound");
    fs::create_directories(root / "full" / "img");
    fs::create_directories(root / "full" / "sound");
    fs::create_directories(root / "img_is_a_file");
    {
        std::FILE* f = std::fopen((root / "img_is_a_file" / "img").c_str(), "w");
        std::fclose(f);
    }
    const std::string r = root.string();

    EXPECT_EQ(findDataFolder({r + "/missing", r + "/empty", r + "/img_is_a_file", r + "/full"}),
              r + "/full");
    EXPECT_EQ(findDataFolder({r + "/sounds_only", r + "/full"}), r + "/sounds_only");
    EXPECT_EQ(findDataFolder({r + "/empty", r + "/missing"}), "");
    EXPECT_EQ(findDataFolder({}), "");
    fs::remove_all(root);
}

TEST(DataFolder, MessageNamesEveryFolderTriedAndTheWayOut) {
    const std::string message = noDataMessage("pomurin-escape", {"/a/games", "/a/share/games/x"});
    EXPECT_TRUE(message.starts_with("pomurin-escape: ")) << message;
    EXPECT_NE(message.find("/a/games, /a/share/games/x"), std::string::npos) << message;
    EXPECT_NE(message.find("--data DIR"), std::string::npos) << message;
    EXPECT_NE(message.find("'assets' target"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line";

    // A --data that is there but is no data folder says what it is.
    const fs::path root = fs::temp_directory_path() / ("data_message." + std::to_string(getpid()));
    fs::create_directories(root / "empty");
    std::ofstream(root / "file") << "";
    const std::string said =
        noDataMessage("escape", {(root / "file").string(), (root / "empty").string()});
    EXPECT_NE(said.find("/file (a file, not a folder)"), std::string::npos) << said;
    EXPECT_NE(said.find("/empty (holds neither img/ nor sound/)"), std::string::npos) << said;
    fs::remove_all(root);
}

TEST(DataFolder, TheTestProgramsOwnFolder) {
    // /proc/self/exe names this test program, whatever argv[0] says.
    const std::string folder = executableFolder("whatever");
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(fs::path(folder) / "escape_tests")) << folder;
}
