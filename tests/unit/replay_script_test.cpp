// The replay tool's script reader, its field table and the way it spends
// passes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fields.h"
#include "presentation/speech.h"
#include "room/game_state.h"
#include "runner.h"
#include "script.h"
#include "shell/scenes.h"

namespace {

// The error reason is read only when this expectation fails, that is when an error is set; EXPECT
// rather than ASSERT lets the caller's test keep checking after a bad parse.
Command parseOne(std::string_view line) {
    Script s = parseScript(line);
    EXPECT_FALSE(s.error) << line << " -> " << s.error->reason;
    EXPECT_EQ(s.commands.size(), 1u) << line;
    // An empty command list falls back to a default Command, so a failed parse shows as failed
    // expectations instead of a read past the vector's end.
    return s.commands.empty() ? Command{} : s.commands[0];
}

TEST(ReplayScript, RejectsBadLinesWithTheirLineNumber) {
    struct Case {
        std::string line;
        std::string reason;  // a part of the reason given
    };
    // ViewCount and ItemCount are the first numbers past the last view and item, so these cases
    // check that both upper bounds are exclusive.
    const std::string pastLastView = std::to_string(ViewCount);
    const std::string pastLastItem = std::to_string(ItemCount);
    // The pass limit is 0..35295; 35296 and 2147483648, one past the largest 32-bit int, must both
    // be refused as bad numbers rather than wrapped or clipped.
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"expect bogus 1", "unknown field 'bogus'"},
        {"expect itemState 1", "unknown field 'itemState'"},
        {"expect itemState[Sword] Held", "unknown item"},
        {"expect itemState[NoItem] Held", "unknown item"},
        {"expect scene Lobby", "bad value 'Lobby' for scene"},
        {"expect currentView " + pastLastView, "bad value '" + pastLastView + "'"},
        {"set selectedItem " + pastLastItem, "bad value '" + pastLastItem + "'"},
        {"expect clickCount -1", "bad value '-1'"},
        {"expect clickCount 12abc", "bad value '12abc'"},
        {"expect digitDial 6 3 7", "four numbers"},
        {"expect digitDial 6 3 7 10", "bad value '10'"},
        {"expect messageText hello", "bad value 'hello'"},
        {"expect messageText \"open", "no closing quote"},
        {"expect messageText \"a\\nb\"", "backslash"},
        {"expect messageText \"\xff\"", "not UTF-8"},
        {"expect messageText \"x\"y", "followed by a space"},
        {"expect pixel 10 FFFFFF", "bad point"},
        {"expect pixel 10 20 FFFFF", "bad value 'FFFFF'"},
        {"expect pixel 10 20 -FFFFF", "bad value '-FFFFF'"},
        {"expect pixel 10 20 FFFFFF 256", "tolerance"},
        {"set pixel 10 20 FFFFFF", "cannot be set"},
        {"set voiceStarted 3", "cannot be set"},
        {"expect frameCounter 1 2", "unexpected '2'"},
        {"until scene Play 10 20", "unexpected '20'"},
        {"until scene Play -1", "bad number of passes"},
        {"until scene Play 35296", "bad number of passes '35296': 0..35295 (10 minutes of game"},
        {"wait 35296", "bad number of passes '35296': 0..35295 (10 minutes of game time)"},
        {"wait 2147483648", "bad number of passes"},
        {"wait", "usage: wait N"},
        {"wait -3", "bad number of passes"},
        {"click 10", "usage: click X Y"},
        {"release 1", "usage: release"},
        {"shot ../escape", "bad shot name"},
        {"shot a/b", "bad shot name"},
        {"shot", "usage: shot NAME"},
    };
    for (const Case& c : cases) {
        // The good wait after the bad line shows that the reported line stays the bad one.
        std::string text = "# a comment\n\nwait 1\n" + c.line + "\nwait 1\n";
        Script s = parseScript(text);
        ASSERT_TRUE(s.error) << c.line;
        EXPECT_EQ(s.error->line, 4) << c.line;
        EXPECT_NE(s.error->reason.find(c.reason), std::string::npos)
            << c.line << " -> " << s.error->reason;
    }
}

// Quoted pieces of a bad line are cut to 40 characters plus "...", and control bytes, broken
// UTF-8, backslashes and invisible marks are shown as \xHH escapes so they cannot act on a
// terminal.
TEST(ReplayScript, ErrorLinesQuoteAFewDozenCharactersWithInvisibleBytesEscaped) {
    // A 50,000-byte word checks that the quote stays short; every reason below must also stay
    // under 400 bytes.
    const std::string longWord(50'000, 'x');
    std::string japanese;
    // Fifty kana are 150 bytes; the quote must keep exactly forty of them, 120 bytes, so the cut
    // counts characters and never splits one.
    for (int i = 0; i < 50; ++i) japanese += "あ";
    std::string fortyKana;
    for (int i = 0; i < 40; ++i) fortyKana += "あ";
    struct Case {
        std::string line;
        std::string reason;  // the whole reason
    };
    // In the a\x41 case the text really contains a backslash, and the quote doubles it so it
    // cannot be mistaken for an escape the reader made.
    const Case cases[] = {
        {longWord, "unknown command '" + std::string(40, 'x') + "...'"},
        {"expect " + longWord + " 1", "unknown field '" + std::string(40, 'x') + "...'"},
        {"wait " + longWord, "bad number of passes '" + std::string(40, 'x') +
                                 "...': 0..35295 (10 minutes of game time)"},
        {japanese, "unknown command '" + fortyKana + "...'"},
        {"ジャンプ", "unknown command 'ジャンプ'"},
        {"jump\x01\x7f\x1b[31m", "unknown command 'jump\\x01\\x7F\\x1B[31m'"},
        {"jump\xff\xe3\x81", "unknown command 'jump\\xFF\\xE3\\x81'"},
        {"a\\x41", "unknown command 'a\\\\x41'"},
        // Only the first line may start with a byte-order mark; a zero-width
        // or direction mark shows as its bytes.
        {"\xEF\xBB\xBFwait 1", "unknown command '\\xEF\\xBB\\xBFwait'"},
        {"wait\xE2\x80\xAE 1", "unknown command 'wait\\xE2\\x80\\xAE'"},
        {"expect scene \xC2\x85", "bad value '\\xC2\\x85' for scene"},
        {"saving a\x1b[2Jb", "bad folder name 'a\\x1B[2Jb'"},
        {"savefile cut \x1b[2J", "bad size '\\x1B[2J'"},
    };
    for (const Case& c : cases) {
        Script s = parseScript("wait 1\n" + c.line + "\n");
        ASSERT_TRUE(s.error) << c.reason;
        EXPECT_EQ(s.error->line, 2) << c.reason;
        // A prefix match: the reason must start with the case's text, and help such as the passes
        // range may follow.
        EXPECT_EQ(s.error->reason.substr(0, c.reason.size()), c.reason);
        EXPECT_LT(s.error->reason.size(), 400u) << c.reason;
    }
}

// A byte-order mark on the first line is skipped without shifting line numbers, 35295 is the
// largest count accepted and equals MaxPasses, and a mark alone or before a comment is a valid
// empty script.
TEST(ReplayScript, AcceptsAByteOrderMarkAtTheStart) {
    Script s = parseScript("\xEF\xBB\xBFwait 35295\nuntil scene Play 35295\nwait 1\n");
    ASSERT_FALSE(s.error) << s.error->reason;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].line, 1);
    EXPECT_EQ(s.commands[0].x, MaxPasses);
    EXPECT_EQ(s.commands[1].x, MaxPasses);
    EXPECT_FALSE(parseScript("\xEF\xBB\xBF").error);
    EXPECT_FALSE(parseScript("\xEF\xBB\xBF# a comment\n").error);
}

// After close, comments and blank lines, even indented, are allowed, but a command is an error at
// its own line: 4 here, past a comment and a blank.
TEST(ReplayScript, NothingMayFollowClose) {
    Script s = parseScript("close\n# done\n\nexpect frameCounter 1\n");
    ASSERT_TRUE(s.error);
    EXPECT_EQ(s.error->line, 4);
    EXPECT_FALSE(parseScript("wait 1\nclose\n  # done\n").error);
}

// Values print in their field's own form: numbers given for named fields print as names (playPhase
// 1 is FadeOut, closeUpItem 8 is Cup), scene 7 stays 7, hex is upper-cased, a tolerance follows
// its colour, strings are quoted again with escapes, and a comment after the quotes is dropped.
TEST(ReplayScript, ReadsCommandsAndPrintsValuesBackInTheirOwnForm) {
    struct Case {
        std::string_view line;
        std::string_view field;
        std::string_view printed;
    };
    const Case cases[] = {
        {"expect scene Play", "scene", "Play"},
        {"expect scene 7", "scene", "7"},
        {"expect titlePhase FadeIn", "titlePhase", "FadeIn"},
        {"expect playPhase 1", "playPhase", "FadeOut"},
        {"expect selectedItem NoItem", "selectedItem", "NoItem"},
        {"expect closeUpItem 8", "closeUpItem", "Cup"},
        {"expect itemState[Capsule] UsedUp", "itemState[Capsule]", "UsedUp"},
        {"expect itemState[Wire] Stage3", "itemState[Wire]", "Stage3"},
        {"expect digitDial 6 3 7 5", "digitDial", "6 3 7 5"},
        {"expect kanaDial 0 0 9 1", "kanaDial", "0 0 9 1"},
        {"expect clickCount 4294967295", "clickCount", "4294967295"},
        {"expect currentVoice -1", "currentVoice", "-1"},
        {"expect messageText \"\"", "messageText", "\"\""},
        {"expect messageText \"say \\\"hi\\\" \\\\ # not a comment\"", "messageText",
         "\"say \\\"hi\\\" \\\\ # not a comment\""},
        {"expect messageText \"がーちゃーぽーんー\"  # the capsule", "messageText",
         "\"がーちゃーぽーんー\""},
        {"expect pixel 10 20 00ff80", "pixel 10 20", "00FF80"},
        {"expect pixel -5 600 FFFFFF 8", "pixel -5 600", "FFFFFF 8"},
    };
    for (const Case& c : cases) {
        Command cmd = parseOne(c.line);
        // Every case here names a field, so a missing row means the field was not found.
        ASSERT_NE(cmd.field.row, nullptr) << c.line;
        EXPECT_EQ(cmd.field.spelling, c.field) << c.line;
        EXPECT_EQ(printValue(cmd.field.row->format, cmd.value), c.printed) << c.line;
    }
}

// The limit is the number after the whole value: digitDial takes four numbers, so a fifth, 40, is
// the limit.
TEST(ReplayScript, UntilTakesAnOptionalLimitAfterTheWholeValue) {
    EXPECT_EQ(parseOne("until scene Play").x, DefaultUntilPasses);
    EXPECT_EQ(parseOne("until scene Play 300").x, 300);
    EXPECT_EQ(parseOne("until digitDial 6 3 7 5 40").x, 40);
    // A colour's next number is its tolerance; the limit comes after that.
    Command pixel = parseOne("until pixel 1 2 FFFFFF 8");
    // After a colour, the first extra number is the tolerance (8 here), so the limit stays the
    // default; with "0 90" the tolerance is 0 and 90 is the limit.
    EXPECT_EQ(pixel.value.numbers[1], 8);
    EXPECT_EQ(pixel.x, DefaultUntilPasses);
    EXPECT_EQ(parseOne("until pixel 1 2 FFFFFF 0 90").x, 90);
}

// The tolerance applies to each channel on its own: 0x888078 is off by +8, 0 and -8, inside 8;
// 0x898080 is 9 off in red and 0x808077 9 off in blue; with tolerance 0, one step in blue fails.
TEST(ReplayScript, ColourToleranceIsPerChannel) {
    Value expected;
    expected.numbers = {0x808080, 8};
    auto actual = [](std::int64_t colour) {
        Value v;
        v.numbers[0] = colour;
        return v;
    };
    EXPECT_TRUE(valueMatches(Format::Colour, expected, actual(0x888078)));
    EXPECT_FALSE(valueMatches(Format::Colour, expected, actual(0x898080)));
    EXPECT_FALSE(valueMatches(Format::Colour, expected, actual(0x808077)));
    expected.numbers[1] = 0;
    EXPECT_FALSE(valueMatches(Format::Colour, expected, actual(0x808081)));
}

// Fields write and read the global game, scenes and speech records, so they are copied first and
// restored at the end; the unchanged Capsule shows that itemState[Cup] writes only its own entry.
TEST(ReplayFields, SetWritesTheGameRecordsAndExpectReadsThem) {
    GameState savedGame = game;
    SceneState savedScenes = scenes;
    SpeechState savedSpeech = speech;
    const char* lines[] = {
        "set itemState[Cup] Stage2", "set selectedItem Wire",
        "set digitDial 6 3 7 5",     "set zoom17 1",
        "set playPhase FadeOut",     "set messageText \"ドカーン！\"",
    };
    for (const char* line : lines) {
        Command c = parseOne(line);
        // The field's args carry what the line named, such as the item in brackets; each write is
        // read back at once and must give the same value.
        c.field.row->write(c.field.args, c.value);
        EXPECT_EQ(c.field.row->read(c.field.args), c.value) << line;
    }
    EXPECT_EQ(game.itemState[ItemId::Cup], ItemState::Stage2);
    EXPECT_EQ(game.itemState[ItemId::Capsule], savedGame.itemState[ItemId::Capsule]);
    EXPECT_EQ(game.selectedItem, ItemId::Wire);
    EXPECT_EQ(game.digitDial, (std::array<std::int8_t, 4>{6, 3, 7, 5}));
    EXPECT_EQ(game.zoom17, 1);
    EXPECT_EQ(scenes.playPhase, ScenePhase::FadeOut);
    EXPECT_STREQ(speech.messageText, "ドカーン！");
    game = savedGame;
    scenes = savedScenes;
    speech = savedSpeech;
}

// Drives the runner as the headless host would and records, for each call,
// its answer and the mouse that the next pass would see.
struct Drive {
    // The runner writes its failure reports here through replay.out.
    std::ostringstream out;
    Replay replay;
    // A transcript with one "pass(x,y,buttons) " for each pass the runner asks for, and "close"
    // when it answers anything but 0.
    std::string steps;

    // A parse error is reported, but the driver is still built with whatever commands were read.
    explicit Drive(std::string_view text) {
        Script s = parseScript(text);
        EXPECT_FALSE(s.error);
        replay.commands = s.commands;
        replay.out = &out;
    }
    // An answer of 0 asks for one game pass, so the mouse the runner left for that pass is
    // recorded; no pass runs here, and callers change game state between steps.
    int step() {
        int answer = replayBetweenPasses(replay);
        int x = 0, y = 0;
        mousePosition(&x, &y);
        steps += answer == 0 ? "pass(" + std::to_string(x) + "," + std::to_string(y) + "," +
                                   std::to_string(mouseButtons()) + ") "
                             : "close";
        return answer;
    }
    // Stops at the first answer other than 0, or after limit calls, so a script that never closes
    // cannot loop forever.
    void runToEnd(int limit = 100) {
        while (limit-- > 0 && step() == 0) {
        }
    }
};

// move spends no pass; wait 2 spends two at (1,2); a click spends two, button down then up; press
// and wait 1 keep the button down for two passes; release spends one with it up; wait 0 spends
// none.
TEST(ReplayRunner, SpendsPassesAsTheCommandsSay) {
    Drive d("move 1 2\nwait 2\nclick 10 20\npress 30 40\nwait 1\nrelease\nwait 0\nclose\n");
    d.runToEnd();
    EXPECT_EQ(d.steps,
              "pass(1,2,0) pass(1,2,0) "      // wait 2 after the move
              "pass(10,20,1) pass(10,20,0) "  // click: down, then up
              "pass(30,40,1) pass(30,40,1) "  // press, then held for one more pass
              "pass(30,40,0) close");         // release; wait 0 runs nothing
    // Once closed, the runner stays closed.
    EXPECT_EQ(replayBetweenPasses(d.replay), -1);
}

// until tests its field before any pass and again after each one; if the limit runs out it logs
// "line: field expected X, got Y after K passes" and counts a failure, and the script goes on.
TEST(ReplayRunner, UntilChecksBeforeAndAfterEachPassAndCountsFailures) {
    SpeechState saved = speech;
    // With the timer at 0 the first until already holds and spends no pass.
    speech.messageTimer = 0;
    Drive d(
        "until messageTimer 0\n"    // holds already: no pass
        "until messageTimer 3 4\n"  // holds after the second pass
        "expect messageTimer 3\n"
        "until messageTimer 9 2\n"   // never holds: two passes, then a failure
        "expect messageTimer 1\n");  // a failure, and the script goes on
    int passes = 0;
    while (d.step() == 0) speech.messageTimer = ++passes == 1 ? 1 : 3;
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(d.replay.passed, 3);
    EXPECT_EQ(d.replay.failed, 2);
    // Each report starts with its script line, 4 and 5 here.
    EXPECT_EQ(d.out.str(),
              "4: messageTimer expected 9, got 3 after 2 passes\n"
              "5: messageTimer expected 1, got 3\n");
    speech = saved;
}

}  // namespace
