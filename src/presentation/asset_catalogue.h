// Every picture, sound and font handle, loaded once at start-up (by the
// shell's loadAssets) and kept for the whole run. A file that fails to load
// leaves -1.
#pragma once

#include <array>

#include "platform/platform.h"
#include "presentation/picture_numbers.h"

constexpr int ItemPictureCount = ItemFormCount;
constexpr int VoiceCount = 192;  // the remarks' 97, Pomurin's hints, then more remarks
constexpr int BgmCount = 7;

struct AssetCatalogue {
    std::array<Handle, ViewPictureCount> viewImage;
    std::array<Handle, ItemPictureCount> itemImage;
    std::array<Handle, ItemPictureCount> iconImage;
    Handle titleImage;
    Handle endingImage;
    Handle hintSignImage;
    std::array<Handle, VoiceCount> voiceSound;
    std::array<Handle, BgmCount> bgmSound;
    Handle dialFont;
    Handle messageFont;
};

extern AssetCatalogue assets;
