// Drawing into the back buffer and showing it: the same code on every host,
// so what the tools capture is what the player sees.
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

namespace {

constexpr std::uint32_t Opaque = 0xFF000000;

std::uint32_t* row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
}
const std::uint32_t* row(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) +
        static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// One channel of `over` laid on `under` with alpha 0..255, rounded.
std::uint32_t mixChannel(std::uint32_t over, std::uint32_t under, std::uint32_t alpha) {
    return (over * alpha + under * (255 - alpha) + 127) / 255;
}

std::uint32_t mix(std::uint32_t over, std::uint32_t under, std::uint32_t alpha) {
    if (alpha >= 255) return over | Opaque;
    if (alpha == 0) return under;
    std::uint32_t r = mixChannel((over >> 16) & 0xFF, (under >> 16) & 0xFF, alpha);
    std::uint32_t g = mixChannel((over >> 8) & 0xFF, (under >> 8) & 0xFF, alpha);
    std::uint32_t b = mixChannel(over & 0xFF, under & 0xFF, alpha);
    return Opaque | (r << 16) | (g << 8) | b;
}

// One colour laid over any pixel at one alpha, as three tables of 256
// entries (mix's result per channel value below), made once per colour and
// alpha: a fade's overlay is then three look-ups a pixel.
struct BlendTable {
    std::uint32_t colour = 0;
    int alpha = -1;
    std::uint32_t red[256], green[256], blue[256];
};

const BlendTable& blendTable(std::uint32_t colour, int alpha) {
    static BlendTable table;
    if (table.colour == colour && table.alpha == alpha) return table;
    table.colour = colour;
    table.alpha = alpha;
    const auto a = static_cast<std::uint32_t>(alpha);
    for (std::uint32_t v = 0; v < 256; ++v) {
        table.red[v] = mixChannel((colour >> 16) & 0xFF, v, a) << 16;
        table.green[v] = mixChannel((colour >> 8) & 0xFF, v, a) << 8;
        table.blue[v] = mixChannel(colour & 0xFF, v, a);
    }
    return table;
}

// A horizontal run y, x1 <= x < x2 in one colour, clipped to the buffer.
void fillSpan(int x1, int x2, int y, std::uint32_t colour) {
    SDL_Surface* target = platform.backBuffer;
    if (y < 0 || y >= target->h) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, target->w);
    std::uint32_t* pixels = row(target, y);
    if (platform.blendAlpha >= 255) {
        std::fill(pixels + x1, pixels + std::max(x2, x1), colour | Opaque);
        return;
    }
    if (platform.blendAlpha == 0) return;
    const BlendTable& t = blendTable(colour, platform.blendAlpha);
    for (int x = x1; x < x2; ++x) {
        const std::uint32_t p = pixels[x];
        pixels[x] = Opaque | t.red[(p >> 16) & 0xFF] | t.green[(p >> 8) & 0xFF] | t.blue[p & 0xFF];
    }
}

}  // namespace

void clearScreen() {
    if (platform.backBuffer) SDL_FillRect(platform.backBuffer, nullptr, Opaque);
}

void drawRect(int x1, int y1, int x2, int y2, std::uint32_t colour, int filled) {
    if (!platform.backBuffer || x2 <= x1 || y2 <= y1) return;
    colour &= 0xFFFFFF;
    if (filled) {
        for (int y = std::max(y1, 0); y < std::min(y2, platform.backBuffer->h); ++y) {
            fillSpan(x1, x2, y, colour);
        }
        return;
    }
    // The border: each pixel once, so that a blended border has even corners.
    fillSpan(x1, x2, y1, colour);
    if (y2 - 1 > y1) fillSpan(x1, x2, y2 - 1, colour);
    for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, platform.backBuffer->h); ++y) {
        fillSpan(x1, x1 + 1, y, colour);
        if (x2 - 1 > x1) fillSpan(x2 - 1, x2, y, colour);
    }
}

void setBlend(int mode, int alpha) {
    platform.blendAlpha = mode == 1 ? std::clamp(alpha, 0, 255) : 255;
}

void drawImage(int x, int y, Handle image, int) {
    if (!platform.backBuffer) return;
    const SDL_Surface* picture = pictureSurface(image);
    if (!picture) return;
    SDL_Surface* target = platform.backBuffer;
    int left = std::max(x, 0);
    int right = std::min(x + picture->w, target->w);
    for (int ty = std::max(y, 0); ty < std::min(y + picture->h, target->h); ++ty) {
        const std::uint32_t* from = row(picture, ty - y);
        std::uint32_t* to = row(target, ty);
        if (platform.blendAlpha >= 255) {
            if (right > left) std::copy(from + (left - x), from + (right - x), to + left);
            continue;
        }
        for (int tx = left; tx < right; ++tx)
            to[tx] = mix(from[tx - x], to[tx], platform.blendAlpha);
    }
}

void drawCoverage(const SDL_Surface* coverage, int x, int y, std::uint32_t colour) {
    SDL_Surface* target = platform.backBuffer;
    if (!target || !coverage || coverage->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    colour &= 0xFFFFFF;
    int left = std::max(x, 0);
    int right = std::min(x + coverage->w, target->w);
    for (int ty = std::max(y, 0); ty < std::min(y + coverage->h, target->h); ++ty) {
        const std::uint32_t* from = row(coverage, ty - y);
        std::uint32_t* to = row(target, ty);
        for (int tx = left; tx < right; ++tx) {
            std::uint32_t alpha =
                (from[tx - x] >> 24) * static_cast<std::uint32_t>(platform.blendAlpha);
            to[tx] = mix(colour, to[tx], (alpha + 127) / 255);
        }
    }
}

void flipScreen() {
    if (!platform.backBuffer || !platform.presented) return;
    // The new frame becomes the presented one without a copy; the back
    // buffer now holds the frame before, to be drawn over whole. (The game
    // flips only frames that changed: see the frame loop's frame key.)
    std::swap(platform.backBuffer, platform.presented);
    hostPresent();
}
