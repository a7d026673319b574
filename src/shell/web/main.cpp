// The game in a browser: the page's entry point. The browser calls the
// passes from its timers, and no call may hold the page long (a phone's
// taps and the page's own work wait meanwhile), so the start runs in short
// steps, a few milliseconds a task, one task right after the other (not a
// pass apart, which would hold the title back): the platform, the loading line,
// the catalogue a few files at a time; meanwhile the browser decodes the
// title's picture on its own threads, and the saved game's storage is filled
// from the browser's. Then the title reads the save, and the passes of the
// game begin, the title's first frame already decoded. Everything the game
// loads must be there: the page has checked the download, so a picture,
// sound or font that still fails to load stops the game with the page's
// message instead of a silent or blank game.
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/utf8.h"
#include "platform/web/browser.h"
#include "presentation/asset_catalogue.h"
#include "room/layout.h"
#include "shell/assets.h"
#include "shell/autosave.h"
#include "shell/language_choice.h"
#include "shell/main_loop.h"
#include "shell/screen_texts.h"
#include "shell/shell_state.h"
#include "shell/user_folders.h"

namespace {

// The browser's persistent storage, laid out as the desktop's data folder is.
constexpr const char* StorageFolder = "/persist";

// A pass of the start runs its steps until this much of the page's time has
// gone (a step is a few milliseconds at most).
constexpr int StartStepsMs = 4;

// The start, in order.
enum class Stage {
    Platform,      // startGameStep
    Glyphs,        // the loading line's characters, one a step
    Storage,       // the storage asked for
    LoadingLine,   // the loading line drawn
    ShowLoading,   // and shown
    Assets,        // loadAssetsStep
    TitlePicture,  // preparePicture: the browser decodes the title's picture
    Save,          // once the storage is filled: the title reads the save
    Playing,       // runGamePass
};

Stage stage = Stage::Platform;
std::size_t nextGlyph = 0;  // in the loading line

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

// One step of the start: 1 while more follow now, 2 while the start waits
// (for the picture's decoder, for the storage), 0 once it is done, -1 when
// the game cannot start.
int startStep() {
    switch (stage) {
        case Stage::Platform: {
            const int step = startGameStep();
            if (step == -1) return -1;
            if (step == 0) stage = Stage::Glyphs;
            return 1;
        }
        case Stage::Glyphs: {
            // A character's first drawing makes its glyph, the face's first
            // one much more: drawn one a step into the back buffer, which the
            // loading line then clears, they are ready when it is drawn.
            const std::string_view line = screen_text::Loading;
            if (nextGlyph >= line.size()) {
                stage = Stage::Storage;
                return 1;
            }
            const utf8::Char c = utf8::decode(line, nextGlyph);
            const std::string one(line.substr(nextGlyph, c.length));
            drawText(layout::LoadingLine.x, layout::LoadingLine.y, one.c_str(), 0xFFFFFF, 0);
            nextGlyph += c.length;
            return 1;
        }
        case Stage::Storage:
            startSaveStorage(StorageFolder);
            stage = Stage::LoadingLine;
            return 1;
        case Stage::LoadingLine:
            drawLoadingLine();
            stage = Stage::ShowLoading;
            return 1;
        case Stage::ShowLoading:
            flipScreen();
            stage = Stage::Assets;
            return 1;
        case Stage::Assets:
            if (!loadAssetsStep()) stage = Stage::TitlePicture;
            return 1;
        case Stage::TitlePicture:
            switch (preparePicture(assets.titleImage)) {
                case 1:
                    return 1;
                case 2:
                    return 2;  // the decoder has not finished
                default:
                    stage = Stage::Save;
                    return 1;
            }
        case Stage::Save: {
            const int storage = saveStorageState();
            if (storage == 0) return 2;
            if (storage == 1) setSaveDataFolder(std::string(StorageFolder) + "/" + GameFolderName);
            prepareTitle();
            stage = Stage::Playing;
            const std::string missing = firstMissingAsset();
            if (!missing.empty()) {
                reportLoadFailure(missing.c_str());
                return -1;
            }
            return 0;
        }
        case Stage::Playing:
            break;
    }
    return 0;
}

// During the start: 1 while more steps follow at once (the host calls again
// in a task of its own), 2 while the start waits (called again at the next
// pass), -1 when it cannot start; then as runGamePass.
int browserPass(bool drawn) {
    if (stage == Stage::Playing) return runGamePass(drawn);
    // A late wake-up runs its start steps once, in its last call.
    if (!drawn) return 0;
    const int startedAt = nowMs();  // -1 until the platform's clock runs
    for (;;) {
        const int step = startStep();
        if (step != 1) return step;
        const int now = nowMs();
        if (startedAt < 0 || now < 0 || now - startedAt >= StartStepsMs) return 1;
    }
}

}  // namespace

int main() {
    // The browser's languages choose: the page has no command line or
    // settings file.
    shownLanguage = languageOfLocale(browserLanguage());
    runInBrowser(browserPass);
    return 0;
}
