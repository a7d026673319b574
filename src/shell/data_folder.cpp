#include "shell/data_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shell/quoted.h"

namespace fs = std::filesystem;

namespace {

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

}  // namespace

std::vector<std::string> dataFolderCandidates(const DataFolderPlaces& places) {
    if (!places.option.empty()) return {places.option};
    std::vector<std::string> candidates;
    auto add = [&candidates](const fs::path& folder) {
        std::string text = folder.lexically_normal().string();
        if (text.size() > 1 && text.back() == '/') text.pop_back();
        if (!folder.empty() &&
            std::find(candidates.begin(), candidates.end(), text) == candidates.end()) {
            candidates.push_back(text);
        }
    };
    if (!places.executableFolder.empty()) {
        add(places.executableFolder);
        if (!places.relativeInstalled.empty())
            add(fs::path(places.executableFolder) / places.relativeInstalled);
    }
    add(places.installed);
    return candidates;
}

bool holdsGameData(const std::string& folder) {
    return isFolder(fs::path(folder) / "img") || isFolder(fs::path(folder) / "sound");
}

std::string findDataFolder(const std::vector<std::string>& candidates) {
    for (const std::string& folder : candidates)
        if (holdsGameData(folder)) return folder;
    return "";
}

std::string noDataMessage(const std::string& program, const std::vector<std::string>& tried) {
    std::string list;
    for (const std::string& folder : tried) {
        list += (list.empty() ? "" : ", ") + clipped(folder, PathLimit);
        // A folder that is there but is no data folder says what it is.
        std::error_code ec;
        const fs::file_status status = fs::status(folder, ec);
        if (fs::is_directory(status))
            list += " (holds neither img/ nor sound/)";
        else if (fs::exists(status))
            list += " (a file, not a folder)";
    }
    if (list.empty()) list = "(none)";
    return program + ": the game's pictures and sounds (img/, sound/) are in none of: " + list +
           "; give their folder with --data DIR, or build the 'assets' target " +
           "(cmake --build build) in a build tree\n";
}

std::string executableFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) {
        // A name with a slash was started by its path; a bare name came from
        // PATH and tells nothing here.
        std::string name = argv0 ? argv0 : "";
        if (name.find('/') == std::string::npos) return "";
        self = fs::weakly_canonical(fs::absolute(name, ec), ec);
        if (ec) return "";
    }
    return self.parent_path().string();
}
