#include "shell/user_folders.h"

#include <cstdlib>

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
