// White text outlined in black: four black copies one pixel off diagonally,
// then the white text, so it stays readable on any picture.
#pragma once

#include <array>
#include <cstdint>

struct TextCopy {
    int dx, dy;
    std::uint32_t colour;
};

constexpr std::array<TextCopy, 5> outlinedTextCopies{{
    {-1, -1, 0x000000},
    {-1, +1, 0x000000},
    {+1, -1, 0x000000},
    {+1, +1, 0x000000},
    {0, 0, 0xFFFFFF},
}};
