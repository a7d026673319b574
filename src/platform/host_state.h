// What the platform keeps between calls: which host runs, the window, the
// back buffer and the frame last shown, the blending in force, the clock and
// the mouse. Private to src/platform/.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/headless.h"

struct Host {
    bool headless = false;  // selectHeadlessHost was called
    bool started = false;   // between initPlatform and shutdownPlatform
    bool closed = false;    // the window was closed; pumpMessages answers -1 from then on
    int width = 800;
    int height = 600;
    std::string title;

    // Window host only.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int pressedSinceSample = 0;  // presses seen since mouseButtons last asked (game bits)
    bool audioOpen = false;      // the sound device plays; otherwise sounds only keep time

    // Both hosts: the game draws into backBuffer; flipScreen copies it to
    // presented, which the window shows and the tools read.
    SDL_Surface* backBuffer = nullptr;
    SDL_Surface* presented = nullptr;
    int blendAlpha = 255;  // 255 while no blending is set
    Handle defaultFont = NoHandle;

    // Headless host only.
    BetweenPasses betweenPasses;
    std::int64_t virtualMs = 0;
    int scriptedX = 0;
    int scriptedY = 0;
    int scriptedButtons = 0;
    SoundObserver soundObserver;
};

extern Host host;

// Milliseconds that the sounds count in: the virtual clock on the headless
// host, SDL's 64-bit tick count on the window host (never wraps).
std::int64_t soundClockMs();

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
// Shows the presented frame in the window, letterboxed (window host).
void presentWindow();

// Loading and release of each kind, called by initPlatform / shutdownPlatform.
void startFonts();
void releaseFonts();
void releaseImages();
void startSounds();
void releaseSounds();
