// The fixed texts that the game draws, apart from the remarks
// (interactions/remarks.h) and the dials' symbols (room/lock_combinations.h).
// The browser and Windows builds ship their faces cut down to the characters
// these hold (tools/web/font_texts.cpp reads this list): a text drawn that is
// not here shows boxes there.
#pragma once

#include <array>
#include <string_view>

namespace screen_text {

inline constexpr const char* Loading = "NowLoading...";
inline constexpr const char* Start = "Click to Start!";
inline constexpr const char* Continue = "Click to Continue!";
inline constexpr const char* StartOver = "はじめから";
// On the title of a second game while another one holds the save.
inline constexpr const char* SecondGame = "もう一つのゲームが開いています：こちらはセーブしません";
// The ending's click count, a printf format of one unsigned number.
inline constexpr const char* ClickCount = "クリック回数 : %u回";
inline constexpr const char* WindowTitle = "脱出ゲーム ぽむりんと共に";

// All of them, in the default font (the dial and message fonts draw only the
// dials and the remarks).
inline constexpr auto DefaultFontTexts = std::to_array<std::string_view>(
    {Loading, Start, Continue, StartOver, SecondGame, ClickCount, WindowTitle});

}  // namespace screen_text
