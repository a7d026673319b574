#include "shell/user_folders.h"

#include <cstdlib>

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>

namespace {

// The player's roaming application data folder
// (C:\Users\NAME\AppData\Roaming\pomurin-escape), in UTF-8; settings and
// the save live side by side in it. SDL_GetPrefPath asks Windows the same.
std::string roamingFolder() {
    PWSTR base = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &base) == S_OK) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, base, -1, nullptr, 0, nullptr, nullptr);
        if (n > 1) {
            folder.resize(static_cast<std::size_t>(n));
            WideCharToMultiByte(CP_UTF8, 0, base, -1, folder.data(), n, nullptr, nullptr);
            folder.resize(static_cast<std::size_t>(n - 1));
            folder = folder + "/" + GameFolderName;
        }
    }
    CoTaskMemFree(base);
    return folder;
}

}  // namespace

std::string userConfigFolder() { return roamingFolder(); }

std::string userDataFolder() { return roamingFolder(); }

#else
namespace {

// `variable` if it holds an absolute path, else HOME + fallback, then the
// game's own folder under it.
std::string xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* base = std::getenv(variable);
    std::string folder;
    if (base && base[0] == '/') {
        folder = base;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return "";
        folder = std::string(home) + fallbackUnderHome;
    }
    if (folder.back() != '/') folder += '/';
    return folder + GameFolderName;
}

}  // namespace

std::string userConfigFolder() { return xdgFolder("XDG_CONFIG_HOME", "/.config"); }

std::string userDataFolder() { return xdgFolder("XDG_DATA_HOME", "/.local/share"); }
#endif
