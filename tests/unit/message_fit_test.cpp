// The message line fits wherever it shows: every remark and hint, in both
// languages, measured and drawn with the real fonts, on the view (within the
// screen and above the bottom strip) and with the close-up window open
// (inside the window, clear of its frame).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "interactions/remarks_english.h"
#include "platform/font_choice.h"
#include "platform/headless.h"
#include "presentation/asset_catalogue.h"
#include "presentation/speech.h"
#include "room/game_state.h"
#include "room/layout.h"

namespace {

constexpr int MessageSize = 20;  // the message font's pixels
constexpr int Outline = 1;       // the black copies one pixel off each way
constexpr std::uint32_t Backdrop = 0x406080;

struct LanguageCase {
    Language language;
    const std::array<RemarkLine, remarkLines.size()>& lines;
    const char* face;
};
const LanguageCase languages[] = {{Language::Japanese, remarkLines, nullptr},
                                  {Language::English, remarkLinesEnglish, LatinFace}};

// The text that the lines show again, for the check that wrapping loses
// nothing: English drops the space it breaks at.
std::string joined(const std::vector<std::string>& lines, Language language) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty() && language == Language::English) text += ' ';
        text += line;
    }
    return text;
}

class MessageFit : public ::testing::Test {
protected:
    void TearDown() override {
        game.closeUpItem = ItemId::NoItem;
        resetSpeech();
        assets.messageFont = NoHandle;
    }
};

}  // namespace

TEST_F(MessageFit, TheEnglishSubtitlesHaveTheirLatinFace) {
    EXPECT_NE(latinFontFilePath(9).find("ComicNeue-Bold"), std::string::npos)
        << latinFontFilePath(9);
}

TEST_F(MessageFit, EveryLineFitsEveryPlaceInBothLanguages) {
    for (const LanguageCase& lc : languages) {
        const Handle font = createFont(lc.face, MessageSize, 9, -1, -1, -1, 0, NoHandle);
        ASSERT_NE(font, NoHandle);
        for (bool closeUp : {false, true}) {
            for (const RemarkLine& row : lc.lines) {
                const MessagePlace place =
                    messagePlace(closeUp, textWidth(font, std::string(row.text).c_str()));
                const std::vector<std::string> lines = wrapMessage(row.text, font, place.width);
                const std::string where = std::string(languageName(lc.language)) + " remark " +
                                          std::to_string(row.number) +
                                          (closeUp ? " in the close-up: " : " on the view: ");
                EXPECT_EQ(joined(lines, lc.language), row.text) << where;
                // Japanese on the view stays the one line it always was; the
                // rest takes two lines at most.
                const std::size_t most = lc.language == Language::Japanese && !closeUp ? 1 : 2;
                EXPECT_LE(lines.size(), most) << where << row.text;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const int left = place.x - Outline;
                    const int right = place.x + textWidth(font, lines[i].c_str()) + Outline;
                    const int bottom = place.y + static_cast<int>(i) * layout::MessageLineGap +
                                       MessageSize + Outline;
                    if (closeUp) {
                        // Wholly beside the window or wholly inside its
                        // frame, the window's outermost pixels.
                        const bool beside = right < layout::CloseUpWindow.x1;
                        const bool inside =
                            left > layout::CloseUpWindow.x1 && right < layout::CloseUpWindow.x2 - 1;
                        EXPECT_TRUE(beside || inside) << where << lines[i];
                    }
                    EXPECT_GE(left, 0) << where << lines[i];
                    EXPECT_LE(right, layout::Screen.x2) << where << lines[i];
                    EXPECT_LE(bottom, layout::BottomStrip.y1) << where << lines[i];
                }
            }
        }
    }
}

// Drawn as the game draws it, over a plain backdrop: with the close-up
// window open, nothing of any remark lands on the window's frame, right of
// it, or both beside it and inside it.
TEST_F(MessageFit, NothingDrawnCrossesTheCloseUpWindowsFrame) {
    game.closeUpItem = ItemId::Capsule;
    for (const LanguageCase& lc : languages) {
        assets.messageFont = createFont(lc.face, MessageSize, 9, -1, -1, -1, 0, NoHandle);
        ASSERT_NE(assets.messageFont, NoHandle);
        for (const RemarkLine& row : lc.lines) {
            drawRect(0, 0, 800, 600, Backdrop, 1);
            showMessage(row.text);
            drawMessageLine();
            flipScreen();
            int beside = 0, crossing = 0, inside = 0;
            for (int y = layout::MessageLine.y - 20; y < layout::ViewArea.y2; ++y) {
                for (int x = 0; x < layout::Screen.x2; ++x) {
                    if (presentedPixel(x, y) == Backdrop) continue;
                    if (x < layout::CloseUpWindow.x1)
                        ++beside;
                    else if (x > layout::CloseUpWindow.x1 && x < layout::CloseUpWindow.x2 - 1)
                        ++inside;
                    else
                        ++crossing;
                }
            }
            const std::string what =
                std::string(languageName(lc.language)) + " remark " + std::to_string(row.number);
            EXPECT_EQ(crossing, 0) << what;
            EXPECT_TRUE((beside > 0) != (inside > 0)) << what << ": " << beside << " " << inside;
        }
    }
}
