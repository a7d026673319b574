// The game in a browser: the page's entry point. The browser calls the
// passes from its animation frames; the first ones wait, after the loading
// line has been shown, until the saved game's storage is filled from the
// browser's, then one loads and the title reads the save.
#include <string>

#include "platform/web/browser.h"
#include "shell/autosave.h"
#include "shell/shell_state.h"
#include "shell/user_folders.h"

namespace {

// The browser's persistent storage, laid out as the desktop's data folder is.
constexpr const char* StorageFolder = "/persist";

bool loaded = false;

int browserPass() {
    if (!loaded) {
        const int storage = saveStorageState();
        if (storage == 0) return 0;
        if (storage == 1) setSaveDataFolder(std::string(StorageFolder) + "/" + GameFolderName);
        loadGame();
        loaded = true;
        return 0;
    }
    return runGamePass();
}

}  // namespace

int main() {
    if (startGame() == -1) return -1;
    startSaveStorage(StorageFolder);
    showLoadingLine();
    runInBrowser(browserPass);
    return 0;
}
