#include "shell/assets.h"

#include <algorithm>
#include <cstdio>

#include "presentation/speech.h"
#include "room/language.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

AssetCatalogue assets;

std::string assetPath(const char* folder, int index, const char* extension) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", index);
    return std::string(folder) + digits + extension;
}

namespace {

constexpr int VoiceVolume = 96;  // -4.24 dB
constexpr int MusicVolume = 6;   // -16.28 dB: 12 dB under the voices

// What the loading goes through, in order: the catalogue's tables a few
// files a step, then the fonts one a step, then the start values.
enum class Part {
    Views,
    Items,
    Icons,
    Titles,
    Voices,
    VoiceLevels,
    Music,
    MusicLevels,
    DialFont,
    MessageFont,
    StartValues,
    Done
};

// The files of a table loaded in one step: a few milliseconds of a phone's
// time, most of it the page's answers about each file.
constexpr std::size_t FilesAtOnce = 24;

Part part = Part::Views;
std::size_t nextFile = 0;  // in the part's table

// Runs `each` for the part's next files of a table of `count`; true once
// the table is done.
template <typename Each>
bool someOf(std::size_t count, Each each) {
    const std::size_t end = std::min(count, nextFile + FilesAtOnce);
    for (; nextFile < end; ++nextFile) each(nextFile);
    return nextFile == count;
}

bool loadPart() {
    switch (part) {
        case Part::Views:
            // Each picture has its catalogue size; a file of another size counts as missing.
            return someOf(assets.viewImage.size(), [](std::size_t i) {
                assets.viewImage[i] = loadPicture(
                    assetPath("img/view/", static_cast<int>(i), ".jpg").c_str(), 800, 400);
            });
        case Part::Items:
            return someOf(assets.itemImage.size(), [](std::size_t i) {
                assets.itemImage[i] = loadPicture(
                    assetPath("img/item/", static_cast<int>(i), ".png").c_str(), 400, 400);
            });
        case Part::Icons:
            return someOf(assets.iconImage.size(), [](std::size_t i) {
                assets.iconImage[i] = loadPicture(
                    assetPath("img/ico/", static_cast<int>(i), ".png").c_str(), 100, 100);
            });
        case Part::Titles:
            assets.titleImage = loadPicture("img/title/title2.png", 800, 600);
            assets.endingImage = loadPicture("img/title/ending2.png", 800, 600);
            assets.hintSignImage =
                loadPicture((std::string("img/") + HintSignPicture).c_str(), 100, 100);
            return true;
        case Part::Voices:
            return someOf(assets.voiceSound.size(), [](std::size_t i) {
                assets.voiceSound[i] = loadSound(
                    assetPath("sound/voice/", static_cast<int>(i), ".ogg").c_str(), 3, -1);
            });
        case Part::VoiceLevels:
            return someOf(assets.voiceSound.size(),
                          [](std::size_t i) { setSoundVolume(VoiceVolume, assets.voiceSound[i]); });
        case Part::Music:
            // Music is streamed while it plays rather than decoded here.
            return someOf(assets.bgmSound.size(), [](std::size_t i) {
                assets.bgmSound[i] =
                    loadStreamedSound(assetPath("sound/bgm/", static_cast<int>(i), ".ogg").c_str());
            });
        case Part::MusicLevels:
            return someOf(assets.bgmSound.size(),
                          [](std::size_t i) { setSoundVolume(MusicVolume, assets.bgmSound[i]); });
        case Part::DialFont:
            assets.dialFont = createFont(nullptr, 160, 3, -1, -1, -1, 0, -1);
            return true;
        case Part::MessageFont: {
            // The English subtitles in the Latin face; Japanese in the Japanese one.
            const char* messageFace = shownLanguage == Language::English ? LatinFace : nullptr;
            assets.messageFont = createFont(messageFace, 20, 9, -1, -1, -1, 0, -1);
            return true;
        }
        case Part::StartValues:
            shell.frameCounter = 0;
            resetMusic();
            resetScenes();
            resetSpeech();
            return true;
        case Part::Done:
            break;
    }
    return true;
}

}  // namespace

bool loadAssetsStep() {
    if (loadPart()) {
        part = static_cast<Part>(static_cast<int>(part) + 1);
        nextFile = 0;
    }
    if (part != Part::Done) return true;
    part = Part::Views;  // a later loading starts again from the first
    return false;
}

void loadAssets() {
    while (loadAssetsStep()) {
    }
}
