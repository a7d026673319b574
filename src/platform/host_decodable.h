// Which picture files a host's own decoder (the browser's) may decode for
// the game: those whose pixels it gives exactly as the game's decoder does.
// A PNG of 8-bit truecolour or grey, with no transparency, is lossless and
// opaque, so any decoder gives the same bytes; but a browser applies a
// gamma or a colour profile the game ignores, and keeps transparent pixels
// premultiplied, which rounds their colours. So only those PNGs, and only
// with none of the chunks that would change their colours before the data.
// SDL-free; private to src/platform/.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline bool hostMayDecode(const std::uint8_t* file, std::size_t size) {
    static constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 33 || !std::equal(Signature, Signature + 8, file)) return false;
    const auto chunkType = [file](std::size_t at) {
        return std::string_view(reinterpret_cast<const char*>(file + at + 4), 4);
    };
    // The header: 8-bit depth, grey (0) or truecolour (2).
    if (chunkType(8) != "IHDR" || file[24] != 8 || (file[25] != 0 && file[25] != 2)) return false;
    // Chunks that only describe or annotate the picture; any other before
    // the data (tRNS, gAMA, cHRM, sRGB, iCCP, sBIT, cICP, ...) may change
    // what a browser shows.
    constexpr std::string_view Harmless[] = {"IHDR", "bKGD", "pHYs", "tIME",
                                             "tEXt", "zTXt", "iTXt"};
    for (std::size_t at = 8; at + 8 <= size;) {
        const std::uint32_t length = (std::uint32_t{file[at]} << 24) |
                                     (std::uint32_t{file[at + 1]} << 16) |
                                     (std::uint32_t{file[at + 2]} << 8) | file[at + 3];
        const std::string_view type = chunkType(at);
        if (type == "IDAT") return true;
        if (std::find(std::begin(Harmless), std::end(Harmless), type) == std::end(Harmless))
            return false;
        if (length > size - at - 8) return false;
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}
