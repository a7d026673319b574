#include "shell/data_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shell/quoted.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// Folder names are UTF-8 in the game; std::filesystem is told so, as it
// would read a plain string in the system's own encoding on Windows.
fs::path pathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string textOf(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

}  // namespace

std::vector<std::string> dataFolderCandidates(const DataFolderPlaces& places) {
    if (!places.option.empty()) return {places.option};
    std::vector<std::string> candidates;
    auto add = [&candidates](const fs::path& folder) {
        std::string text = textOf(folder.lexically_normal());
        if (text.size() > 1 && text.back() == '/') text.pop_back();
        if (!folder.empty() &&
            std::find(candidates.begin(), candidates.end(), text) == candidates.end()) {
            candidates.push_back(text);
        }
    };
    if (!places.executableFolder.empty()) {
        add(pathOf(places.executableFolder));
        if (!places.relativeInstalled.empty())
            add(pathOf(places.executableFolder) / pathOf(places.relativeInstalled));
    }
    add(pathOf(places.installed));
    return candidates;
}

bool holdsGameData(const std::string& folder) {
    return isFolder(pathOf(folder) / "img") || isFolder(pathOf(folder) / "sound");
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
#ifdef _WIN32
    // Windows names the program's file itself, in UTF-16.
    (void)argv0;
    std::wstring self(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (length == 0 || length >= self.size()) return "";
    self.resize(length);
    return textOf(fs::path(self).parent_path());
#else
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
    return textOf(self.parent_path());
#endif
}
