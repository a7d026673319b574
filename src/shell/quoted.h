// A piece of outside text (a settings line, a command-line argument) as a
// message quotes it: at most a few dozen characters, cut on a character's
// boundary and marked "...", control characters and broken UTF-8 shown as
// '?', so that one line of a message stays one line of sane length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t QuotedLimit = 40;  // bytes of the text shown
constexpr std::size_t PathLimit = 300;   // of a path, which may well be long

// The length of the UTF-8 character at the start of `text`, 0 when the
// bytes there are no character.
inline std::size_t utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

// The text cut to about `limit` bytes on a character's boundary, with
// control characters and bytes that are no UTF-8 shown as '?'.
inline std::string clipped(std::string_view text, std::size_t limit = QuotedLimit) {
    std::string out;
    while (!text.empty() && out.size() < limit) {
        const std::size_t length = utf8Length(text);
        const auto byte = static_cast<unsigned char>(text[0]);
        if (length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7F)))
            out += '?';
        else
            out.append(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
    }
    if (!text.empty()) out += "...";
    return out;
}

// The same between single quotes.
inline std::string quoted(std::string_view text) { return "'" + clipped(text) + "'"; }
