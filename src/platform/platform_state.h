// What the common platform files keep between calls, whichever host runs:
// the surface's size and title, the back buffer and the frame last shown,
// the blending in force, the default font and the mixer chosen at start-up.
// Each host driver keeps its own state in its own file. Private to
// src/platform/.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/platform.h"

struct Mixer;

struct PlatformState {
    bool started = false;  // between initPlatform and shutdownPlatform
    bool closed = false;   // the game was closed; pumpMessages answers -1 from then on
    int width = 800;
    int height = 600;
    std::string title;

    // The game draws into backBuffer; flipScreen swaps the two, so that the
    // frame just drawn becomes presented, which the host shows and the tools
    // read.
    SDL_Surface* backBuffer = nullptr;
    SDL_Surface* presented = nullptr;
    int blendAlpha = 255;  // 255 while no blending is set
    // A picture drawn since the last flip is still on its way: the frame is
    // held back (pictures.cpp sets it, flipScreen reads and clears it).
    bool pictureOnItsWay = false;
    bool frameHeld = false;  // the last frame flipped was held back
    Handle defaultFont = NoHandle;
    const Mixer* mixer = nullptr;  // set by startSounds

    // The player's desktop choices (desktop.cpp); the hosts read them.
    bool fullscreen = false;
    bool muted = false;
    int windowWidth = 0;  // the size when not fullscreen; 0: width x height
    int windowHeight = 0;
    std::string iconPath;
    std::string windowClass;
};

extern PlatformState platform;

// Handles carry their kind in the top bits so that a picture's handle given
// to a sound operation counts as invalid rather than as some other sound.
enum class HandleKind : std::int32_t { Image = 1, Font = 2, Sound = 3 };
constexpr Handle makeHandle(HandleKind kind, int index) {
    return (static_cast<std::int32_t>(kind) << 24) | index;
}
// The index behind a handle of that kind, or -1.
constexpr int handleIndex(HandleKind kind, Handle handle) {
    if (handle < 0 || (handle >> 24) != static_cast<std::int32_t>(kind)) return -1;
    return handle & 0xFFFFFF;
}

// Pixel work shared by pictures and text (drawing.cpp).
// Draws an ARGB8888 surface at (x, y): every pixel in `colour` with the
// surface's own alpha as coverage, times the blending in force.
void drawCoverage(const SDL_Surface* coverage, int x, int y, std::uint32_t colour);

// The pixels of a loaded picture, ARGB8888 and opaque, decoded now if they
// are not in the cache (pictures.cpp); null for -1 or a picture whose data
// cannot be decoded, or still on its way (then platform.pictureOnItsWay is
// set and the host asked for the file). Valid until the next call.
const SDL_Surface* pictureSurface(Handle image);

// Loading and release of each kind, called by initPlatform / shutdownPlatform.
void startFonts();
// Reads the default face's file ahead of startFonts, where it is small
// enough to be kept in memory (the browser's and Windows' subsets).
void readDefaultFontFile();
void releaseFonts();
void releaseImages();
void startSounds();
void releaseSounds();
