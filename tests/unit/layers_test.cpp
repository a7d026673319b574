// The game's folders include one way only: shell, then interactions, then
// presentation, then room; platform.h from any of them. A folder that
// includes one above it would tie the layers into a knot again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

TEST(Layers, EachFolderIncludesOnlyTheFoldersBelowIt) {
    const std::map<std::string, int> rank{
        {"platform", 0}, {"room", 1}, {"presentation", 2}, {"interactions", 3}, {"shell", 4}};
    const std::regex include(R"re(^\s*#include\s+"(\w+)/)re");
    const std::filesystem::path src = std::filesystem::path(ESCAPE_SOURCE_DIR) / "src";
    int files = 0;
    for (const auto& [folder, level] : rank) {
        if (folder == "platform") continue;
        for (const auto& entry : std::filesystem::directory_iterator(src / folder)) {
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const auto to = rank.find(m[1].str());
                ASSERT_NE(to, rank.end()) << entry.path() << ":" << number << ": " << line;
                EXPECT_LE(to->second, level) << entry.path() << ":" << number << ": " << line;
            }
        }
    }
    EXPECT_GT(files, 40);
}
