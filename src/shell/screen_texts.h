// The fixed texts that the game draws, apart from the remarks
// (interactions/remarks.h) and the dials' symbols (room/lock_combinations.h).
// The browser and Windows builds ship their faces cut down to the characters
// these hold (tools/web/font_texts.cpp reads this list): a text drawn that is
// not here shows boxes there.
#pragma once

#include <array>
#include <string_view>

#include "room/language.h"

namespace screen_text {

inline constexpr const char* Loading = "NowLoading...";
inline constexpr const char* Start = "Click to Start!";
inline constexpr const char* Continue = "Click to Continue!";
inline constexpr const char* WindowTitle = "脱出ゲーム ぽむりんと共に";

// The texts that change with the shown language: Japanese, then English.
// Each is a 0-terminated literal, so shown().data() can be drawn as it is.
inline constexpr Bilingual StartOver{"はじめから", "Start over"};
// On the title of a second game while another one holds the save.
inline constexpr Bilingual SecondGame{"もう一つのゲームが開いています：こちらはセーブしません",
                                      "Another game is open: this one will not save"};
// The ending's click count, a printf format of one unsigned number.
inline constexpr Bilingual ClickCount{"クリック回数 : %u回", "Clicks: %u"};

inline constexpr auto BilingualTexts =
    std::to_array<Bilingual>({StartOver, SecondGame, ClickCount});

// All of them, in both languages, in the default font (the dial and message
// fonts draw only the dials and the remarks).
inline constexpr auto DefaultFontTexts = std::to_array<std::string_view>(
    {Loading, Start, Continue, WindowTitle, StartOver.japanese, StartOver.english,
     SecondGame.japanese, SecondGame.english, ClickCount.japanese, ClickCount.english});

}  // namespace screen_text
