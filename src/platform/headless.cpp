// The headless host's controls: used by escape-replay and the tests only.
#include "platform/headless.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "platform/host_state.h"

// Marks the host as headless, which isHeadlessHost then reports, and takes over the caller's
// between-passes step by move.
void selectHeadlessHost(BetweenPasses betweenPasses) {
    host.headless = true;
    host.betweenPasses = std::move(betweenPasses);
}

bool isHeadlessHost() { return host.headless; }

// Only stores the values in the shared host state; nothing moves until a pass reads the mouse from
// there.
void setHeadlessMouse(int x, int y, int buttons) {
    host.scriptedX = x;
    host.scriptedY = y;
    host.scriptedButtons = buttons;
}

std::uint32_t presentedPixel(int x, int y) {
    const SDL_Surface* frame = host.presented;
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return 0;
    // Rows are pitch bytes apart, which may be more than four bytes per pixel times the width, so
    // the row is found by byte offset before indexing by x.
    const auto* line =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * frame->pitch);
    // The mask drops the alpha byte of ARGB8888, leaving 0xRRGGBB.
    return line[x] & 0xFFFFFF;
}

bool savePresentedFrame(const char* path) {
    if (!host.presented || !path) return false;
    // Without the (always opaque) alpha channel: smaller files, same picture.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(host.presented, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) return false;
    // IMG_SavePNG answers 0 on success; the converted copy is freed either way.
    bool saved = IMG_SavePNG(rgb, path) == 0;
    SDL_FreeSurface(rgb);
    return saved;
}

// A new observer replaces the old one, so an empty function stops the calls.
void observeStartedSounds(SoundObserver observer) { host.soundObserver = std::move(observer); }

std::int64_t headlessClockMs() { return host.virtualMs; }
