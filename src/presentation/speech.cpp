#include "presentation/speech.h"

#include <cstring>

#include "platform/platform.h"
#include "platform/utf8.h"
#include "presentation/asset_catalogue.h"
#include "presentation/outlined_text.h"
#include "presentation/sjis.h"
#include "room/game_state.h"
#include "room/layout.h"

SpeechState speech;

namespace {

// The voice line's sound, or -1 for an index outside the catalogue.
Handle voiceHandle(int n) { return n >= 0 && n < VoiceCount ? assets.voiceSound[n] : NoHandle; }

// Marks that end a Japanese phrase: a line may break after them.
bool endsPhrase(char32_t c) {
    return c == U'、' || c == U'。' || c == U'！' || c == U'？' || c == U'」';
}

// Marks that never start a Japanese line: punctuation, the long vowel, the
// middle dots and the small kana.
bool cannotStartLine(char32_t c) {
    constexpr std::u32string_view marks =
        U"、。，．！？!?,.ー～・…」』）)ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    return marks.find(c) != marks.npos;
}

// A katakana word (クリック) stays whole on its line.
bool isKatakana(char32_t c) { return c >= U'ァ' && c <= U'ヺ'; }

struct Break {
    std::size_t end;   // the line ends here
    std::size_t next;  // the next line starts here (past a space)
    bool soft;         // at a space or after a phrase's end
};

// Every place the text may break, in order.
std::vector<Break> breaksOf(std::string_view text) {
    std::vector<Break> breaks;
    char32_t before = 0;
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Char c = utf8::decode(text, at);
        const std::size_t after = at + c.length;
        if (c.point == U' ') {
            if (at > 0) breaks.push_back({at, after, true});
        } else if (at > 0 && before != U' ' && !cannotStartLine(c.point) &&
                   (c.point >= 0x3000 || before >= 0x3000) &&
                   !(isKatakana(before) && isKatakana(c.point))) {
            breaks.push_back({at, at, endsPhrase(before)});
        }
        before = c.point;
        at = after;
    }
    return breaks;
}

int widthOf(std::string_view text, Handle font) {
    return textWidth(font, std::string(text).c_str());
}

// Remembers the last wrapping, so that a still message is measured once.
struct Wrapped {
    std::string text;
    Handle font = NoHandle;
    bool closeUpOpen = false;
    MessagePlace place{};
    std::vector<std::string> lines;
};
Wrapped lastWrapped;

}  // namespace

void showMessage(std::string_view text) {
    // The line holds 99 Shift_JIS bytes and its terminator; a longer text is
    // cut at a character boundary instead of running past the buffer.
    std::string_view kept = sjisPrefix(text, MessageBytes - 1);
    std::memcpy(speech.messageText, kept.data(), kept.size());
    speech.messageText[kept.size()] = '\0';
    speech.messageTimer = 10 * sjisLength(kept) + 60;
}

void clearMessage() {
    speech.messageText[0] = '\0';
    speech.messageTimer = 0;
}

void requestVoice(int n) {
    if (speech.currentVoice == -1) speech.pendingVoice = n;
}

void stopVoice() {
    if (speech.currentVoice != -1) stopSound(voiceHandle(speech.currentVoice));
    speech.currentVoice = -1;
}

void interruptVoice(int answer) {
    if (speech.currentVoice == -1) return;
    // A line whose file did not load answers -1 here: it counts as playing.
    if (isSoundPlaying(voiceHandle(speech.currentVoice)) != 0) {
        stopSound(voiceHandle(speech.currentVoice));
        speech.pendingVoice = answer;
    }
    speech.currentVoice = -1;
}

void resetSpeech() {
    speech.currentVoice = -1;
    speech.pendingVoice = -1;
    clearMessage();
}

void remark(int n, std::string_view text) {
    requestVoice(n);
    showMessage(text);
}

void updateSpeech() {
    // A voice line whose file did not load answers -1: it counts as ended, so
    // one missing file cannot silence every later remark.
    if (speech.currentVoice != -1 && isSoundPlaying(voiceHandle(speech.currentVoice)) != 1)
        speech.currentVoice = -1;
    if (speech.currentVoice == -1 && speech.pendingVoice != -1) {
        playSound(voiceHandle(speech.pendingVoice), 1, 1);
        speech.currentVoice = speech.pendingVoice;
        speech.pendingVoice = -1;
    }
}

void countDownMessage() {
    if (speech.messageTimer > 0) --speech.messageTimer;
}

MessagePlace messagePlace(bool closeUpOpen, int textWidth) {
    if (closeUpOpen && textWidth > layout::BesideCloseUpWidth)
        return {layout::CloseUpMessageLine.x, layout::CloseUpMessageLine.y,
                layout::CloseUpMessageWidth};
    return {layout::MessageLine.x, layout::MessageLine.y, layout::MessageWidth};
}

std::vector<std::string> wrapMessage(std::string_view text, Handle font, int width) {
    std::vector<std::string> lines;
    while (widthOf(text, font) > width) {
        const std::vector<Break> breaks = breaksOf(text);
        const bool spaced = text.find(' ') != text.npos;
        const Break* furthest = nullptr;  // the last break whose line fits
        const Break* phrase = nullptr;    // the last phrase's end whose rest fits one line
        for (const Break& b : breaks) {
            if (widthOf(text.substr(0, b.end), font) > width) break;
            // A text with spaces (English) breaks only at them.
            if (spaced && !b.soft) continue;
            furthest = &b;
            if (!spaced && b.soft && widthOf(text.substr(b.next), font) <= width) phrase = &b;
        }
        const Break* chosen = phrase ? phrase : furthest;
        if (!chosen) {
            // Not even one piece fits: the first character goes alone.
            const std::size_t one = utf8::decode(text, 0).length;
            lines.emplace_back(text.substr(0, one));
            text = text.substr(one);
            continue;
        }
        lines.emplace_back(text.substr(0, chosen->end));
        text = text.substr(chosen->next);
    }
    if (!text.empty() || lines.empty()) lines.emplace_back(text);
    return lines;
}

void drawMessageLine() {
    if (speech.messageTimer == 0) return;
    const bool closeUpOpen = game.closeUpItem != ItemId::NoItem;
    Wrapped& w = lastWrapped;
    if (w.text != speech.messageText || w.font != assets.messageFont ||
        w.closeUpOpen != closeUpOpen) {
        w.text = speech.messageText;
        w.font = assets.messageFont;
        w.closeUpOpen = closeUpOpen;
        w.place = messagePlace(closeUpOpen, widthOf(w.text, w.font));
        w.lines = wrapMessage(w.text, w.font, w.place.width);
    }
    const MessagePlace& place = w.place;
    for (std::size_t i = 0; i < w.lines.size(); ++i) {
        const int y = place.y + static_cast<int>(i) * layout::MessageLineGap;
        for (const TextCopy& c : outlinedTextCopies)
            drawTextWithFont(place.x + c.dx, y + c.dy, c.colour, assets.messageFont, "%s",
                             w.lines[i].c_str());
    }
}
