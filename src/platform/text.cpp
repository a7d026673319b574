// Fonts and text: the default Japanese fixed-pitch Gothic face at the weight
// asked for (font_files.h says where it is found), drawn anti-aliased by
// SDL_ttf. The Latin face of the English subtitles leaves the characters it
// lacks (the kana of the lock) to the Japanese face of the same size.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_choice.h"
#include "platform/font_files.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/utf8.h"

namespace {

struct Font {
    TTF_Font* ttf;
    int size;
    TTF_Font* fallback;  // for the characters ttf lacks, or null
};

constexpr int DefaultSize = 16;
constexpr int DefaultThickness = 6;
constexpr int Thicknesses = 10;  // 0..9

std::vector<Font> fonts;
std::array<FontFile, Thicknesses> resolved;
std::array<bool, Thicknesses> isResolved{};
std::array<FontFile, Thicknesses> resolvedLatin;
std::array<bool, Thicknesses> isResolvedLatin{};

const FontFile& fontFileFor(int thickness) {
    std::size_t t = static_cast<std::size_t>(thickness);
    if (!isResolved[t]) {
        resolved[t] = findFontFile(thickness);
        isResolved[t] = true;
    }
    return resolved[t];
}

const FontFile& latinFontFileFor(int thickness) {
    std::size_t t = static_cast<std::size_t>(thickness);
    if (!isResolvedLatin[t]) {
        resolvedLatin[t] = findLatinFontFile(thickness);
        isResolvedLatin[t] = true;
    }
    return resolvedLatin[t];
}

// FreeType reads a face's file a few bytes at a time, and in the browser
// each read of a file is a call out of WebAssembly: a small font file (the
// subsets the browser and Windows ship) is read once and its faces opened
// from memory. The desktop's system fonts, tens of MB, stay files.
constexpr std::uint64_t FontInMemoryBytes = 4u << 20;
std::map<std::string, std::vector<unsigned char>> fontFiles;  // by path, while fonts are open

const std::vector<unsigned char>* fontInMemory(const std::string& path) {
    if (auto kept = fontFiles.find(path); kept != fontFiles.end()) return &kept->second;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    const Sint64 size = SDL_RWsize(file);
    std::vector<unsigned char> bytes;
    if (size > 0 && static_cast<std::uint64_t>(size) <= FontInMemoryBytes) {
        bytes.resize(static_cast<std::size_t>(size));
        if (SDL_RWread(file, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(file);
    if (bytes.empty()) return nullptr;
    return &fontFiles.emplace(path, std::move(bytes)).first->second;
}

TTF_Font* openFont(const FontFile& file, int size) {
    if (file.path.empty()) return nullptr;
    if (const std::vector<unsigned char>* bytes = fontInMemory(file.path)) {
        SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        return memory ? TTF_OpenFontIndexRW(memory, 1, size, file.index) : nullptr;
    }
    return TTF_OpenFontIndex(file.path.c_str(), size, file.index);
}

// A piece of a line drawn in one face: the Latin face's text breaks into
// pieces where a character needs the fallback face, or back.
struct Run {
    std::string text;
    TTF_Font* ttf;
};

std::vector<Run> runsOf(const Font& font, std::string_view text) {
    std::vector<Run> runs;
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Char c = utf8::decode(text, at);
        TTF_Font* face = font.ttf;
        if (font.fallback && c.valid && TTF_GlyphIsProvided32(font.ttf, c.point) == 0 &&
            TTF_GlyphIsProvided32(font.fallback, c.point) != 0)
            face = font.fallback;
        if (runs.empty() || runs.back().ttf != face) runs.push_back({"", face});
        runs.back().text.append(text.substr(at, c.length));
        at += c.length;
    }
    return runs;
}

const Font* fontOf(Handle handle) {
    int index = handleIndex(HandleKind::Font, handle);
    if (index < 0 || index >= static_cast<int>(fonts.size())) return nullptr;
    return &fonts[static_cast<std::size_t>(index)];
}

// Draws one piece of text in one face.
void drawRun(int x, int y, const char* text, std::uint32_t colour, TTF_Font* ttf, int size) {
    SDL_Color ink{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                  static_cast<Uint8>(colour), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, text, ink);
    if (!rendered) return;
    // Ideographs fill the em square from 0.88 em above the baseline to
    // 0.12 em below it; the Latin face shares that baseline.
    int cellTop = TTF_FontAscent(ttf) - static_cast<int>(std::lround(size * 0.88));
    drawCoverage(rendered, x, y - cellTop, colour);
    SDL_FreeSurface(rendered);
}

int clampThickness(int thickness) {
    if (thickness < 0) return DefaultThickness;
    return thickness > 9 ? 9 : thickness;
}

// Draws an already formatted text. The character cell of `size` pixels
// starts at y: the face's own line spacing above the characters (large in
// some faces) is not added, so every face puts its characters at the same
// place.
void drawLine(int x, int y, const char* text, std::uint32_t colour, Handle handle) {
    int index = handleIndex(HandleKind::Font, handle);
    if (!platform.backBuffer || index < 0 || index >= static_cast<int>(fonts.size()) || !text ||
        !*text) {
        return;
    }
    const Font& font = fonts[static_cast<std::size_t>(index)];
    if (!font.fallback) {
        drawRun(x, y, text, colour, font.ttf, font.size);
        return;
    }
    // Each piece starts where the one before it ends, on the same baseline.
    for (const Run& run : runsOf(font, text)) {
        int width = 0;
        TTF_SizeUTF8(run.ttf, run.text.c_str(), &width, nullptr);
        drawRun(x, y, run.text.c_str(), colour, run.ttf, font.size);
        x += width;
    }
}

void drawFormatted(int x, int y, std::uint32_t colour, Handle font, const char* format,
                   va_list values) {
    if (!format) return;
    std::array<char, 512> small{};
    va_list again;
    va_copy(again, values);
    int length = std::vsnprintf(small.data(), small.size(), format, values);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(length) < small.size()) {
        drawLine(x, y, small.data(), colour, font);
    } else {
        std::string large(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(large.data(), large.size(), format, again);
        drawLine(x, y, large.c_str(), colour, font);
    }
    va_end(again);
}

}  // namespace

Handle createFont(const char* face, int size, int thickness, int, int, int, int, Handle) {
    if (!platform.started) return NoHandle;
    if (size <= 0) size = DefaultSize;
    thickness = clampThickness(thickness);
    TTF_Font* japanese = openFont(fontFileFor(thickness), size);
    TTF_Font* latin = nullptr;
    // Without the Latin face, the Japanese face draws the Latin text too.
    if (face && std::string_view(face) == LatinFace)
        latin = openFont(latinFontFileFor(thickness), size);
    if (latin) {
        fonts.push_back({latin, size, japanese});
    } else {
        if (!japanese) return NoHandle;
        fonts.push_back({japanese, size, nullptr});
    }
    return makeHandle(HandleKind::Font, static_cast<int>(fonts.size()) - 1);
}

int textWidth(Handle handle, const char* text) {
    const Font* font = fontOf(handle);
    if (!font || !text) return 0;
    int width = 0;
    if (!font->fallback) {
        TTF_SizeUTF8(font->ttf, text, &width, nullptr);
        return width;
    }
    for (const Run& run : runsOf(*font, text)) {
        int w = 0;
        TTF_SizeUTF8(run.ttf, run.text.c_str(), &w, nullptr);
        width += w;
    }
    return width;
}

void readDefaultFontFile() {
    const FontFile& file = fontFileFor(DefaultThickness);
    if (!file.path.empty()) fontInMemory(file.path);
}

void startFonts() {
    platform.defaultFont =
        createFont(nullptr, DefaultSize, DefaultThickness, -1, -1, -1, 0, NoHandle);
}

void releaseFonts() {
    for (const Font& font : fonts) {
        TTF_CloseFont(font.ttf);
        if (font.fallback) TTF_CloseFont(font.fallback);
    }
    fonts.clear();
    fontFiles.clear();
    platform.defaultFont = NoHandle;
    releaseFontLookup();
}

void drawText(int x, int y, const char* text, std::uint32_t colour, std::uint32_t) {
    drawLine(x, y, text, colour, platform.defaultFont);
}

void drawFormattedText(int x, int y, std::uint32_t colour, const char* format, ...) {
    va_list values;
    va_start(values, format);
    drawFormatted(x, y, colour, platform.defaultFont, format, values);
    va_end(values);
}

void drawTextWithFont(int x, int y, std::uint32_t colour, Handle font, const char* format, ...) {
    va_list values;
    va_start(values, format);
    drawFormatted(x, y, colour, font, format, values);
    va_end(values);
}

bool fontHasGlyphs(int thickness, const char* utf8Text) {
    if (!utf8Text) return false;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
    const FontFile& file = fontFileFor(clampThickness(thickness));
    if (file.path.empty()) return false;
    TTF_Font* ttf = TTF_OpenFontIndex(file.path.c_str(), DefaultSize, file.index);
    if (!ttf) return false;
    std::string_view text(utf8Text);
    bool all = true;
    for (std::size_t at = 0; all && at < text.size();) {
        const utf8::Char c = utf8::decode(text, at);
        all = c.valid && TTF_GlyphIsProvided32(ttf, c.point) != 0;
        at += c.length;
    }
    TTF_CloseFont(ttf);
    return all;
}

std::string latinFontFilePath(int thickness) {
    const FontFile& file = latinFontFileFor(clampThickness(thickness));
    if (file.path.empty() || file.index == 0) return file.path;
    return file.path + ":" + std::to_string(file.index);
}

std::string fontFilePath(int thickness) {
    const FontFile& file = fontFileFor(clampThickness(thickness));
    if (file.path.empty() || file.index == 0) return file.path;
    return file.path + ":" + std::to_string(file.index);
}
