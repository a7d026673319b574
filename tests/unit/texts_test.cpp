// Every text the game shows can be drawn by the font that shows it, and the
// recorded voice lines say what the message line reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "interactions/remarks.h"
#include "interactions/remarks_english.h"
#include "interactions/rule_tables.h"
#include "interactions/target_names.h"
#include "platform/headless.h"
#include "platform/utf8.h"
#include "room/lock_combinations.h"
#include "shell/screen_texts.h"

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
    for (std::string_view text : screen_text::DefaultFontTexts)
        EXPECT_TRUE(fontHasGlyphs(DefaultFont, std::string(text).c_str())) << text;
    EXPECT_TRUE(fontHasGlyphs(DefaultFont, "0123456789"));
}

// An English line is English: written, not the Japanese line left in place.
// Its only Japanese is what the player must match on a picture: the lock's
// kana and the red memo's 逆, each said in English beside it.
bool readsAsEnglish(std::string_view text) {
    if (text.empty()) return false;
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Char c = utf8::decode(text, at);
        if (!c.valid) return false;
        const std::string_view ch = text.substr(at, c.length);
        const bool kana =
            std::find(kanaSymbols.begin(), kanaSymbols.end(), ch) != kanaSymbols.end();
        if (c.point >= 0x80 && !kana && ch != "逆") return false;
        at += c.length;
    }
    return true;
}

TEST(Texts, EveryRemarkHintAndScreenTextHasItsEnglishLine) {
    std::string all;
    for (const RemarkLine& line : remarkLinesEnglish) {
        EXPECT_TRUE(readsAsEnglish(line.text)) << "remark " << line.number << " " << line.text;
        all += line.text;
    }
    // The kana and 逆 still draw, in the Japanese face beside the Latin.
    EXPECT_TRUE(fontHasGlyphs(MessageFont, all.c_str()));
    for (const Bilingual& text : screen_text::BilingualTexts) {
        EXPECT_TRUE(readsAsEnglish(text.english)) << text.japanese;
        EXPECT_NE(text.english, text.japanese);
    }
    // The click count is a printf format of one number in both.
    EXPECT_NE(screen_text::ClickCount.english.find("%u"), std::string_view::npos);
}

// The names the keys' focus shows: both languages, each drawn whole by the
// message font, English in English, and every rule row of a view named.
TEST(Texts, EveryFocusNameIsThereInBothLanguagesAndDraws) {
    std::string all;
    for (const Bilingual& name : allTargetNames) {
        EXPECT_FALSE(name.japanese.empty());
        EXPECT_TRUE(readsAsEnglish(name.english)) << name.japanese;
        all += name.japanese;
        all += name.english;
    }
    EXPECT_TRUE(fontHasGlyphs(MessageFont, all.c_str()));
    for (int v = 0; v < ViewCount; ++v)
        for (const Rule& rule : viewRules[static_cast<std::size_t>(v)])
            EXPECT_TRUE(std::find(allTargetNames.begin(), allTargetNames.end(), rule.name) !=
                        allTargetNames.end())
                << "view " << v << ": a row without a listed name";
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
