// Which picture files the browser's own decoder may decode for the game
// (platform/host_decodable.h): only those it decodes to exactly the game's
// pixels.
#include "platform/host_decodable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void append32(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk with a zero CRC (never checked by the rule).
void chunk(Bytes& b, const std::string& type, const Bytes& data) {
    append32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), type.begin(), type.end());
    b.insert(b.end(), data.begin(), data.end());
    append32(b, 0);
}

// A 800 x 600 PNG's chunks up to its data: the header with this depth and
// colour type, then `before` (chunk types, with a few bytes each).
Bytes png(int depth, int colourType, const std::vector<std::string>& before = {}) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    append32(header, 800);
    append32(header, 600);
    header.insert(header.end(), {static_cast<std::uint8_t>(depth),
                                 static_cast<std::uint8_t>(colourType), 0, 0, 0});
    chunk(b, "IHDR", header);
    for (const std::string& type : before) chunk(b, type, {0, 0, 0, 1, 2, 3});
    chunk(b, "IDAT", {0x78, 0x9C, 0, 0});
    return b;
}

bool mayDecode(const Bytes& b) { return hostMayDecode(b.data(), b.size()); }

}  // namespace

TEST(HostDecodable, OnlyOpaqueEightBitPngsWithoutColourChunks) {
    struct Case {
        const char* what;
        Bytes file;
        bool expected;
    };
    const Case cases[] = {
        {"truecolour, as the title is", png(8, 2), true},
        {"grey", png(8, 0), true},
        {"with a background colour, density, time and text",
         png(8, 2, {"bKGD", "pHYs", "tIME", "tEXt"}), true},
        {"with alpha (premultiplied by the browser)", png(8, 6), false},
        {"grey with alpha", png(8, 4), false},
        {"a palette", png(8, 3), false},
        {"16 bits a channel", png(16, 2), false},
        {"with a transparent colour", png(8, 2, {"tRNS"}), false},
        {"with a gamma", png(8, 2, {"gAMA"}), false},
        {"with a colour profile", png(8, 2, {"iCCP"}), false},
        {"marked sRGB", png(8, 2, {"sRGB"}), false},
        {"with an unknown chunk", png(8, 2, {"cICP"}), false},
        {"a JPEG",
         {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0,
          1,    0,    0,    0,    0, 0,  0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0},
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(mayDecode(c.file), c.expected) << c.what;
}

TEST(HostDecodable, CutOrDamagedChunksAreRefused) {
    Bytes cut = png(8, 2, {"bKGD"});
    cut.resize(cut.size() - 10);  // ends before the data's chunk has begun
    EXPECT_FALSE(mayDecode(cut));

    Bytes overlong = png(8, 2, {"bKGD"});
    overlong[33 + 3] = 0xFF;  // bKGD claims more bytes than the file has
    EXPECT_FALSE(mayDecode(overlong));

    Bytes header = png(8, 2);
    header.resize(33);  // the header alone, no data
    EXPECT_FALSE(mayDecode(header));
}
