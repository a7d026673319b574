#include "presentation/speech.h"

#include <cstring>

#include "platform/platform.h"
#include "presentation/asset_catalogue.h"
#include "presentation/outlined_text.h"
#include "presentation/sjis.h"
#include "room/layout.h"

SpeechState speech;

namespace {

// The voice line's sound, or -1 for an index outside the catalogue.
Handle voiceHandle(int n) { return n >= 0 && n < VoiceCount ? assets.voiceSound[n] : NoHandle; }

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

void drawMessageLine() {
    if (speech.messageTimer == 0) return;
    for (const TextCopy& c : outlinedTextCopies)
        drawTextWithFont(layout::MessageLine.x + c.dx, layout::MessageLine.y + c.dy, c.colour,
                         assets.messageFont, "%s", speech.messageText);
}
