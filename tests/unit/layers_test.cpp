// The game's folders include one way only: shell, then interactions, then
// presentation, then room. Of the platform they see only what is written
// for them: platform.h, the UTF-8 decoder, the save file's atomic writes,
// and the browser's own calls for the browser's entry. No game file sees SDL.
// Every file in every subfolder is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Layers[] = {"room", "presentation", "interactions", "shell"};

int rankOf(std::string_view folder) {
    for (int i = 0; i < 4; ++i)
        if (Layers[i] == folder) return i;
    return -1;
}

// The quoted path of an #include line, or empty.
std::string_view includedPath(std::string_view line) {
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string_view::npos || line[hash] != '#') return {};
    line.remove_prefix(hash + 1);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with("include")) return {};
    line.remove_prefix(7);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.empty() || (line.front() != '"' && line.front() != '<')) return {};
    const char close = line.front() == '"' ? '"' : '>';
    line.remove_prefix(1);
    return line.substr(0, line.find(close));
}

}  // namespace

TEST(Layers, EachFolderIncludesOnlyTheFoldersBelowIt) {
    const std::set<std::string_view> platformHeaders{"platform/platform.h", "platform/utf8.h",
                                                     "platform/save_file.h"};
    // The browser's entry is the one game file that sees its host.
    const std::string_view browserEntry = "src/shell/web/main.cpp";
    const std::filesystem::path root(ESCAPE_SOURCE_DIR);
    int files = 0;
    for (std::string_view layer : Layers) {
        const int level = rankOf(layer);
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(root / "src" / std::string(layer))) {
            if (!entry.is_regular_file()) continue;
            ++files;
            const std::string where = std::filesystem::relative(entry.path(), root).string();
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string_view path = includedPath(line);
                const std::string at = where + ":" + std::to_string(number) + ": " + line;
                EXPECT_FALSE(path.starts_with("SDL")) << at;
                const auto slash = path.find('/');
                if (slash == std::string_view::npos) continue;  // <array>, "gtest/..." have none
                const std::string_view folder = path.substr(0, slash);
                if (folder == "platform") {
                    EXPECT_TRUE(platformHeaders.contains(path) ||
                                (where == browserEntry && path == "platform/web/browser.h"))
                        << at;
                    continue;
                }
                const int to = rankOf(folder);
                if (to < 0) continue;  // a system header with a folder, <sys/stat.h>
                EXPECT_LE(to, level) << at;
            }
        }
    }
    EXPECT_GT(files, 40);
}
