// Prints every character that the game draws, per font, for the web build's
// font subsets: one line per weight of the Japanese face (thickness 3, then
// 6, then 9), each the texts of that font run together, then a line for the
// Latin face of the English subtitles. Built and run on the build machine.
#include <cstdio>
#include <string>
#include <string_view>

#include "interactions/remarks.h"
#include "interactions/remarks_english.h"
#include "interactions/target_names.h"
#include "room/lock_combinations.h"
#include "shell/screen_texts.h"

int main() {
    // The dial font (thickness 3): the kana dials and the digit dials.
    std::string dial = "0123456789";
    for (std::string_view kana : kanaSymbols) dial += kana;
    // The default font (thickness 6): every fixed text the game draws, and
    // the digits of the ending's click count.
    std::string fixed = "0123456789";
    for (std::string_view text : screen_text::DefaultFontTexts) fixed += text;
    // The message font (thickness 9): every remark, and the English ones for
    // the characters the Latin face leaves to it (the kana of the lock).
    std::string message;
    for (const RemarkLine& line : remarkLines) message += line.text;
    for (const RemarkLine& line : remarkLinesEnglish) message += line.text;
    // ...and the names the keys' focus shows on the message line.
    for (const Bilingual& name : allTargetNames) {
        message += name.japanese;
        message += name.english;
    }
    // The Latin face (bold): the English remarks and names.
    std::string latin;
    for (const RemarkLine& line : remarkLinesEnglish) latin += line.text;
    for (const Bilingual& name : allTargetNames) latin += name.english;
    std::printf("%s\n%s\n%s\n%s\n", dial.c_str(), fixed.c_str(), message.c_str(), latin.c_str());
    return 0;
}
