// Drawing into the back buffer and showing it: the same code on every host,
// so what the tools capture is what the player sees.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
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
    platform.pictureOnItsWay = false;  // a new frame begins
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

namespace {

// How far a row `dy` from a circle's centre reaches either side: the pixels
// whose centres lie within radius r.
int halfWidth(int dy, int r) {
    const double y = dy + 0.5, reach = static_cast<double>(r) * r - y * y;
    if (reach < 0) return -1;
    return static_cast<int>(std::sqrt(reach) + 0.5);
}

}  // namespace

void drawCircle(int x, int y, int r, std::uint32_t colour, int filled, int thickness) {
    if (!platform.backBuffer || r <= 0) return;
    colour &= 0xFFFFFF;
    const int inner = filled ? 0 : std::max(r - std::max(thickness, 1), 0);
    for (int dy = -r; dy < r; ++dy) {
        const int row = dy < 0 ? -dy - 1 : dy;  // the rows mirror round the centre
        const int outer = halfWidth(row, r);
        if (outer < 0) continue;
        const int hole = inner > 0 ? halfWidth(row, inner) : -1;
        if (hole < 0) {
            fillSpan(x - outer, x + outer, y + dy, colour);
        } else {
            fillSpan(x - outer, x - hole, y + dy, colour);
            fillSpan(x + hole, x + outer, y + dy, colour);
        }
    }
}

void drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, std::uint32_t colour) {
    if (!platform.backBuffer) return;
    colour &= 0xFFFFFF;
    const double ax = x1, ay = y1, bx = x2, by = y2, cx = x3, cy = y3;
    const int top = std::min({y1, y2, y3}), bottom = std::max({y1, y2, y3});
    for (int y = top; y < bottom; ++y) {
        const double py = y + 0.5;
        double left = 1e9, right = -1e9;
        // Where the row's centre line crosses each edge.
        for (auto [px, pyy, qx, qy] :
             {std::array{ax, ay, bx, by}, std::array{bx, by, cx, cy}, std::array{cx, cy, ax, ay}}) {
            if ((pyy <= py && py < qy) || (qy <= py && py < pyy)) {
                const double at = px + (py - pyy) * (qx - px) / (qy - pyy);
                left = std::min(left, at);
                right = std::max(right, at);
            }
        }
        if (right < left) continue;
        // Pixels whose centres lie between the crossings.
        fillSpan(static_cast<int>(std::ceil(left - 0.5)), static_cast<int>(std::ceil(right - 0.5)),
                 y, colour);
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
    if (platform.pictureOnItsWay) {
        // The frame before stays shown until this one can be drawn whole.
        platform.pictureOnItsWay = false;
        if (!platform.frameHeld) hostWaitingChanged(true);
        platform.frameHeld = true;
        return;
    }
    // The new frame becomes the presented one without a copy; the back
    // buffer now holds the frame before, to be drawn over whole. (The game
    // flips only frames that changed: see the frame loop's frame key.)
    std::swap(platform.backBuffer, platform.presented);
    hostPresent();
    if (platform.frameHeld) {
        platform.frameHeld = false;
        hostWaitingChanged(false);
    }
}

bool frameWaiting() { return platform.frameHeld; }
