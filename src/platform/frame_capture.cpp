// The last presented frame as the tools and the tests read it.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/headless.h"
#include "platform/platform_state.h"

std::uint32_t presentedPixel(int x, int y) {
    const SDL_Surface* frame = platform.presented;
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return 0;
    const auto* line =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * frame->pitch);
    return line[x] & 0xFFFFFF;
}

std::uint64_t presentedFrameDigest() {
    const SDL_Surface* frame = platform.presented;
    if (!frame) return 0;
    std::uint64_t digest = 14695981039346656037u;  // FNV-1a over the pixels, colour bits only
    for (int y = 0; y < frame->h; ++y) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * frame->pitch);
        for (int x = 0; x < frame->w; ++x)
            digest = (digest ^ (line[x] & 0xFFFFFF)) * 1099511628211u;
    }
    return digest;
}

bool savePresentedFrame(const char* path) {
    if (!platform.presented || !path) return false;
    // Without the (always opaque) alpha channel: smaller files, same picture.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(platform.presented, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) return false;
    bool saved = IMG_SavePNG(rgb, path) == 0;
    SDL_FreeSurface(rgb);
    return saved;
}
