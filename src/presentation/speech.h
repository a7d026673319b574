// The message line and the speech channel: one remark shown at a time with a
// timer in passes, and one voice line at a time with a one-slot request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

constexpr int MessageBytes = 100;  // Shift_JIS bytes, the terminator included

struct SpeechState {
    // The shown remark, UTF-8, 0-terminated; its Shift_JIS length stays
    // below MessageBytes.
    char messageText[4 * MessageBytes];
    std::int32_t messageTimer;  // passes the line stays shown; 0 hidden
    std::int32_t pendingVoice;  // voice 0..96 waiting to start, or -1
    std::int32_t currentVoice;  // voice started last and not known ended, or -1
};

extern SpeechState speech;

// Replaces the message line; its timer becomes 10 x (Shift_JIS bytes) + 60.
// A text longer than 99 Shift_JIS bytes is cut at a character boundary.
// English counts the same way, a byte a letter: its lines run about twice the
// characters of the Japanese ones, at half the bytes each, so they stay about
// as long, and a longer line, which takes longer to read, stays longer.
void showMessage(std::string_view text);
// Empties the message line (text and timer).
void clearMessage();
// Queues voice n if no voice line is current; otherwise the request is lost.
void requestVoice(int n);
// Stops the current voice line, if any; a pending request stays.
void stopVoice();
// Cuts the current voice line short and queues `answer` in its place; a line
// that has already ended is only forgotten.
void interruptVoice(int answer);
// Start values: no voice current or pending, the message line empty.
void resetSpeech();
// A remark: requestVoice(n), then showMessage(text).
void remark(int n, std::string_view text);

// Per pass: retires an ended voice line and starts a pending one.
void updateSpeech();
// Per play-scene pass: the message timer counts down to 0.
void countDownMessage();
// Draws the outlined message line while its timer runs: at its place on the
// view, or inside the close-up window while that is open, wrapped to the
// place's width.
void drawMessageLine();

// Where the message starts and how wide it may run, for a text `textWidth`
// pixels wide on one line: on the view, or with the close-up window open,
// beside it if the text ends before the window, else inside it.
struct MessagePlace {
    int x, y, width;
};
MessagePlace messagePlace(bool closeUpOpen, int textWidth);
// The lines of `text` that fit `width` pixels in `font`: English breaks at
// spaces, Japanese after its punctuation or between characters, never before
// a mark that cannot start a line (、。ー！？ and the small kana). A text that
// fits is one line, as it is.
std::vector<std::string> wrapMessage(std::string_view text, Handle font, int width);
