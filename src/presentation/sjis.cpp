#include "presentation/sjis.h"

#include "platform/utf8.h"

namespace {

// Half-width katakana U+FF61..U+FF9F are single bytes in Shift_JIS:
// EF BD A1..EF BD BF and EF BE 80..EF BE 9F in UTF-8.
bool isHalfWidthKatakana(std::string_view seq) {
    if (seq.size() != 3 || static_cast<unsigned char>(seq[0]) != 0xEF) return false;
    auto b1 = static_cast<unsigned char>(seq[1]), b2 = static_cast<unsigned char>(seq[2]);
    return (b1 == 0xBD && b2 >= 0xA1) || (b1 == 0xBE && b2 <= 0x9F);
}

// The character at `at`: its UTF-8 length and its Shift_JIS length.
struct Character {
    std::size_t utf8Bytes;
    int sjisBytes;
};

Character characterAt(std::string_view utf8, std::size_t at) {
    const std::size_t len = utf8::decode(utf8, at).length;
    std::string_view seq = utf8.substr(at, len);
    return {len, seq.size() == 1 || isHalfWidthKatakana(seq) ? 1 : 2};
}

}  // namespace

std::string_view sjisPrefix(std::string_view utf8, int maxBytes) {
    std::size_t at = 0;
    for (int bytes = 0; at < utf8.size();) {
        Character c = characterAt(utf8, at);
        if (bytes + c.sjisBytes > maxBytes) break;
        bytes += c.sjisBytes;
        at += c.utf8Bytes;
    }
    return utf8.substr(0, at);
}

int sjisLength(std::string_view utf8) {
    int bytes = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        Character c = characterAt(utf8, at);
        bytes += c.sjisBytes;
        at += c.utf8Bytes;
    }
    return bytes;
}
