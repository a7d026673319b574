// The one UTF-8 decoder: the message line's Shift_JIS count, the replay
// tool's script check and the platform's text code read UTF-8 through it.
// Header-only and free of SDL.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace utf8 {

// One character of a text: its length in bytes, its code point, and whether
// it is well-formed.
struct Char {
    std::size_t length;
    char32_t point;
    bool valid;
};

// The character that starts at `at` (at < text.size()). A stray continuation
// byte or an impossible lead byte is one invalid byte. Otherwise the length is
// what the lead byte announces, cut at the text's end, so a broken text still
// advances by whole characters; such a character is invalid when a byte is
// missing or is no continuation byte, or when it is an overlong form, a
// surrogate or past U+10FFFF.
constexpr Char decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, lead, true};
    std::size_t announced = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        announced = 2, point = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        announced = 3, point = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        announced = 4, point = lead & 0x07u;
    } else {
        return {1, lead, false};
    }
    const std::size_t length = std::min(announced, text.size() - at);
    bool valid = length == announced;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) valid = false;
        point = (point << 6) | (next & 0x3Fu);
    }
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[announced] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        valid = false;
    return {length, point, valid};
}

// Whether every character of the text is well-formed.
constexpr bool isValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Char c = decode(text, at);
        if (!c.valid) return false;
        at += c.length;
    }
    return true;
}

static_assert(isValid("あ") && !isValid("\xE3\x81") && !isValid("\xC0\xAF") &&
              !isValid("\xED\xA0\x80") && !isValid("\xF4\x90\x80\x80") && !isValid("\x80"));

}  // namespace utf8
