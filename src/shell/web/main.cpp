// The game in a browser: the page's entry point. The browser calls the
// passes from its timers; the first ones wait, after the loading
// line has been shown, until the saved game's storage is filled from the
// browser's, then one loads and the title reads the save. Everything the game
// loads must be there: the page has checked the download, so a picture,
// sound or font that still fails to load stops the game with the page's
// message instead of a silent or blank game.
#include <string>

#include "platform/web/browser.h"
#include "presentation/asset_catalogue.h"
#include "shell/autosave.h"
#include "shell/language_choice.h"
#include "shell/shell_state.h"
#include "shell/user_folders.h"

namespace {

// The browser's persistent storage, laid out as the desktop's data folder is.
constexpr const char* StorageFolder = "/persist";

bool loaded = false;

// The first file of the catalogue that did not load, or empty.
std::string firstMissingAsset() {
    auto check = [](const auto& table, const char* what) -> std::string {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i] == -1) return what + std::to_string(i);
        return {};
    };
    for (const std::string& missing :
         {check(assets.viewImage, "view picture "), check(assets.itemImage, "item picture "),
          check(assets.iconImage, "item icon "), check(assets.voiceSound, "voice line "),
          check(assets.bgmSound, "music track ")}) {
        if (!missing.empty()) return missing;
    }
    if (assets.titleImage == -1) return "title picture";
    if (assets.endingImage == -1) return "ending picture";
    if (assets.dialFont == -1 || assets.messageFont == -1) return "font";
    return {};
}

int browserPass(bool drawn) {
    if (!loaded) {
        const int storage = saveStorageState();
        if (storage == 0) return 0;
        if (storage == 1) setSaveDataFolder(std::string(StorageFolder) + "/" + GameFolderName);
        loadGame();
        loaded = true;
        const std::string missing = firstMissingAsset();
        if (!missing.empty()) {
            reportLoadFailure(missing.c_str());
            return -1;
        }
        return 0;
    }
    return runGamePass(drawn);
}

}  // namespace

int main() {
    // The browser's languages choose: the page has no command line or
    // settings file.
    shownLanguage = languageOfLocale(browserLanguage());
    if (startGame() == -1) return -1;
    startSaveStorage(StorageFolder);
    showLoadingLine();
    runInBrowser(browserPass);
    return 0;
}
