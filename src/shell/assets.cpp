#include "shell/assets.h"

#include <cstdio>

#include "presentation/speech.h"
#include "room/language.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

AssetCatalogue assets;

namespace {

constexpr int VoiceVolume = 96;  // -4.24 dB
constexpr int MusicVolume = 6;   // -16.28 dB: 12 dB under the voices

template <std::size_t N>
void loadImages(std::array<Handle, N>& table, const char* folder, const char* extension, int width,
                int height) {
    for (std::size_t i = 0; i < N; ++i)
        table[i] =
            loadPicture(assetPath(folder, static_cast<int>(i), extension).c_str(), width, height);
}

template <std::size_t N>
void loadSounds(std::array<Handle, N>& table, const char* folder) {
    for (std::size_t i = 0; i < N; ++i)
        table[i] = loadSound(assetPath(folder, static_cast<int>(i), ".ogg").c_str(), 3, -1);
}

}  // namespace

std::string assetPath(const char* folder, int index, const char* extension) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", index);
    return std::string(folder) + digits + extension;
}

void loadAssets() {
    // Each picture has its catalogue size; a file of another size counts as missing.
    loadImages(assets.viewImage, "img/view/", ".jpg", 800, 400);
    loadImages(assets.itemImage, "img/item/", ".png", 400, 400);
    loadImages(assets.iconImage, "img/ico/", ".png", 100, 100);
    assets.titleImage = loadPicture("img/title/title2.png", 800, 600);
    assets.endingImage = loadPicture("img/title/ending2.png", 800, 600);
    assets.hintSignImage = loadPicture((std::string("img/") + HintSignPicture).c_str(), 100, 100);
    loadSounds(assets.voiceSound, "sound/voice/");
    for (Handle voice : assets.voiceSound) setSoundVolume(VoiceVolume, voice);
    // Music is streamed while it plays rather than decoded here.
    for (std::size_t i = 0; i < assets.bgmSound.size(); ++i) {
        std::string path = assetPath("sound/bgm/", static_cast<int>(i), ".ogg");
        assets.bgmSound[i] = loadStreamedSound(path.c_str());
    }
    for (Handle track : assets.bgmSound) setSoundVolume(MusicVolume, track);

    assets.dialFont = createFont(nullptr, 160, 3, -1, -1, -1, 0, -1);
    // The English subtitles in the Latin face; Japanese in the Japanese one.
    const char* messageFace = shownLanguage == Language::English ? LatinFace : nullptr;
    assets.messageFont = createFont(messageFace, 20, 9, -1, -1, -1, 0, -1);

    shell.frameCounter = 0;
    resetMusic();
    resetScenes();
    resetSpeech();
}
