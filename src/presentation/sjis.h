// The game counts its texts in Shift_JIS bytes (the message timer, the
// message buffer): one byte for ASCII and half-width katakana, two for every
// other character. The texts themselves stay UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

// Shift_JIS bytes of a UTF-8 text.
int sjisLength(std::string_view utf8);
// The longest prefix of `utf8`, cut at a character boundary, whose Shift_JIS
// length is at most maxBytes.
std::string_view sjisPrefix(std::string_view utf8, int maxBytes);
