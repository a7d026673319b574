// The message line's timers and buffer, and the one-slot speech channel.
#include "presentation/speech.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/headless.h"
#include "presentation/sjis.h"
#include "shell/assets.h"

// The cases fit a timer of 60 plus 10 per Shift JIS byte. The five full-width characters of ドカーン！
// are 10 bytes, giving 160. The four half-width katakana of ｶﾞﾁｬ are 4 bytes, giving 100. The
// empty text gives 60.
TEST(Message, TimerCountsShiftJisBytes) {
    const struct {
        const char* text;
        int timer;
    } cases[] = {
        {"おっ、なんかみーっけ", 260},
        {"This is a pen. ってか？", 290},
        {"ドカーン！", 160},
        {"ｶﾞﾁｬ", 100},  // half-width katakana are single bytes
        {"", 60},
    };
    for (const auto& c : cases) {
        showMessage(c.text);
        EXPECT_EQ(speech.messageTimer, c.timer) << c.text;
        EXPECT_STREQ(speech.messageText, c.text);
    }
}

// Each あ is 3 bytes in this UTF-8 source and 2 in Shift JIS. The kept text must fit in
// MessageBytes - 1 bytes, which the 99 x's fill exactly. After 49 kana (98 bytes) a 50th would
// pass that limit, so it is dropped whole and never split.
TEST(Message, LongTextIsCutAtACharacterBoundaryWithinTheBuffer) {
    std::string kana;
    for (int i = 0; i < 60; ++i) kana += "あ";  // 120 bytes
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {kana, kana.substr(0, 49 * 3)},                 // 98 bytes, not 100
        {"a" + kana, "a" + kana.substr(0, 49 * 3)},     // 99 bytes
        {std::string(150, 'x'), std::string(99, 'x')},  // 99 bytes
        {std::string(99, 'x'), std::string(99, 'x')},   // fits exactly
    };
    for (const auto& c : cases) {
        showMessage(c.text);
        EXPECT_EQ(std::string(speech.messageText), c.kept);
        EXPECT_LE(sjisLength(speech.messageText), MessageBytes - 1);
        // The timer is computed from the kept text, not from the text passed in, so a cut remark
        // gets a shorter timer.
        EXPECT_EQ(speech.messageTimer, 10 * sjisLength(c.kept) + 60);
    }
}

TEST(Message, ShowsForExactlyItsTimerAndANewRemarkRestartsIt) {
    showMessage("ドカーン！");
    // 100 passes leave 60 of the first remark's 160. The new remark then sets the timer to its own
    // 160 rather than adding to what is left.
    for (int pass = 0; pass < 100; ++pass) countDownMessage();
    showMessage("やったね！");
    EXPECT_EQ(speech.messageTimer, 160);
    for (int pass = 0; pass < 159; ++pass) countDownMessage();
    EXPECT_EQ(speech.messageTimer, 1);
    countDownMessage();
    // The second call starts at 0 and must leave the timer there.
    countDownMessage();
    EXPECT_EQ(speech.messageTimer, 0);  // never negative
    clearMessage();
    EXPECT_EQ(speech.messageText[0], '\0');
}

// The speech channel over real voice lines on the virtual mixer: voice 1 and 2
// are a decoded sound, voice 3 a line whose file did not load.
class SpeechChannel : public ::testing::Test {
protected:
    // Slots 1 and 2 get decoded lines and every other slot stays NoHandle, so voice 3 is a line
    // whose sound is missing. Each test starts with no current and no pending voice.
    void SetUp() override {
        assets.voiceSound.fill(NoHandle);
        const Handle line = loadSound("sound/voice/000.ogg", 3, -1);
        ASSERT_NE(line, NoHandle) << "the voice lines are built into the build folder";
        assets.voiceSound[1] = line;
        assets.voiceSound[2] = loadSound("sound/voice/002.ogg", 3, -1);
        speech.currentVoice = speech.pendingVoice = -1;
    }
    void TearDown() override {
        stopVoice();
        assets.voiceSound.fill(NoHandle);
    }
    // Lets the virtual clock run until the current voice line has ended.
    static void letItEnd() {
        // Polls until isSoundPlaying stops returning 1 for the current voice. The loop stops after
        // at most 2000 sleeps of 17 ms, so a line that never ends cannot hang the test.
        for (int i = 0; i < 2000 && isSoundPlaying(assets.voiceSound[speech.currentVoice]) == 1;
             ++i)
            sleepMs(17);
    }
};

TEST_F(SpeechChannel, StartsARequestAtTheNextDispatchAndLosesRequestsWhileSpeaking) {
    requestVoice(1);
    EXPECT_EQ(speech.pendingVoice, 1);
    updateSpeech();
    EXPECT_EQ(speech.currentVoice, 1);
    EXPECT_EQ(speech.pendingVoice, -1);
    requestVoice(2);  // lost: a voice is current
    EXPECT_EQ(speech.pendingVoice, -1);
    updateSpeech();
    EXPECT_EQ(speech.currentVoice, 1);
}

TEST_F(SpeechChannel, OfTwoRequestsInOnePassTheLastWins) {
    requestVoice(1);
    requestVoice(2);
    updateSpeech();
    EXPECT_EQ(speech.currentVoice, 2);
}

TEST_F(SpeechChannel, StopVoiceKeepsAPendingRequest) {
    requestVoice(2);
    stopVoice();
    EXPECT_EQ(speech.pendingVoice, 2);
    // The request survives stopVoice and starts at the next updateSpeech. The second stopVoice
    // then clears the current voice and stops its sound.
    updateSpeech();
    EXPECT_EQ(speech.currentVoice, 2);
    stopVoice();
    EXPECT_EQ(speech.currentVoice, -1);
    EXPECT_EQ(isSoundPlaying(assets.voiceSound[2]), 0);
}

TEST_F(SpeechChannel, AVoiceThatEndedIsRetiredOnlyAtTheNextDispatch) {
    requestVoice(1);
    updateSpeech();
    letItEnd();
    requestVoice(2);  // still current until the next dispatch: lost
    EXPECT_EQ(speech.pendingVoice, -1);
    updateSpeech();
    // This dispatch only retires the finished voice and starts nothing, so the lost request has to
    // be made again before voice 2 plays.
    EXPECT_EQ(speech.currentVoice, -1);
    requestVoice(2);
    updateSpeech();
    EXPECT_EQ(speech.currentVoice, 2);
}

TEST_F(SpeechChannel, AMissingVoiceLineDoesNotBlockTheChannel) {
    requestVoice(3);  // its file did not load
    // A voice with no sound handle still becomes current for one dispatch. The next dispatch
    // retires it as it would retire a finished line, and then the channel takes requests again.
    updateSpeech();
    EXPECT_EQ(speech.currentVoice, 3);
    updateSpeech();
    EXPECT_EQ(speech.currentVoice, -1);
    requestVoice(1);
    updateSpeech();
    EXPECT_EQ(speech.currentVoice, 1);
}
