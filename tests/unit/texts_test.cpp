// Every text the game shows can be drawn by the font that shows it, and the
// recorded voice lines say what the message line reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "interactions/remarks.h"
#include "platform/headless.h"
#include "room/lock_combinations.h"

namespace {

// The weights of the game's three fonts.
constexpr int MessageFont = 9;
constexpr int DialFont = 3;
constexpr int DefaultFont = 6;

TEST(Texts, EveryRemarkHasItsGlyphsInTheMessageFont) {
    for (const RemarkLine& line : remarkLines) {
        EXPECT_FALSE(line.text.empty()) << "remark " << line.number;
        EXPECT_TRUE(fontHasGlyphs(MessageFont, std::string(line.text).c_str()))
            << "remark " << line.number << " " << line.text;
    }
}

TEST(Texts, TheFixedTextsHaveTheirGlyphsInTheDefaultFont) {
    for (const char* text : {"NowLoading...", "Click to Start!", "Click to Continue!", "はじめから",
                             "クリック回数 : 0123456789回", "脱出ゲーム ぽむりんと共に"})
        EXPECT_TRUE(fontHasGlyphs(DefaultFont, text)) << text;
}

TEST(Texts, TheDialsHaveTheirGlyphsInTheDialFont) {
    for (std::string_view kana : kanaSymbols)
        EXPECT_TRUE(fontHasGlyphs(DialFont, std::string(kana).c_str())) << kana;
    EXPECT_TRUE(fontHasGlyphs(DialFont, "0123456789"));
}

// assets/voice/NNN.txt holds on its first line the text its voice line
// speaks. ESCAPE_SOURCE_DIR names the source tree (set by the build).
TEST(Texts, EachVoiceLineSpeaksItsRemarksText) {
    const char* source = ESCAPE_SOURCE_DIR;
    for (const RemarkLine& line : remarkLines) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.txt", line.number);
        std::ifstream file(std::string(source) + "/assets/voice/" + name);
        std::string first;
        ASSERT_TRUE(file && std::getline(file, first)) << "no text for voice " << name;
        EXPECT_EQ(first, line.text) << "voice " << name;
    }
}

}  // namespace
