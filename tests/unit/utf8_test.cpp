// The shared UTF-8 decoder: how far a broken text advances, and what counts
// as well-formed.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(Utf8, DecodesAndStepsOverBrokenSequences) {
    const struct {
        std::string_view text;
        std::size_t length;
        char32_t point;
        bool valid;
    } cases[] = {
        {"A", 1, U'A', true},
        {"あ", 3, U'あ', true},
        {"\xF0\x9F\x98\x80", 4, U'\U0001F600', true},
        {"\x80"
         "A",
         1, 0x80, false},           // a stray continuation byte
        {"\xFF", 1, 0xFF, false},   // no lead byte at all
        {"\xE3\x81", 2, 0, false},  // cut at the text's end
        {"\xE3"
         "AB",
         3, 0, false},                       // no continuation bytes: skipped whole
        {"\xC0\xAF", 2, 0x2F, false},        // overlong "/"
        {"\xED\xA0\x80", 3, 0xD800, false},  // a surrogate
        {"\xF4\x90\x80\x80", 4, 0x110000, false},
    };
    for (const auto& c : cases) {
        const utf8::Char got = utf8::decode(c.text, 0);
        EXPECT_EQ(got.length, c.length) << c.text;
        EXPECT_EQ(got.valid, c.valid) << c.text;
        if (c.point != 0) {
            EXPECT_EQ(got.point, c.point) << c.text;
        }
    }
}
