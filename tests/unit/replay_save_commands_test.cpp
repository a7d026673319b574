// The replay commands of the saved game: what the script reader takes and
// refuses, and that a restart, unlike a close, lets the script go on.
#include <gtest/gtest.h>

#include "script.h"

namespace {

TEST(ReplaySaveCommands, ReadsTheirFormsAndRefusesOthers) {
    const struct {
        std::string_view line;
        CommandKind kind;
        std::string_view name;
    } taken[] = {
        {"saving room_one-2", CommandKind::Saving, "room_one-2"},
        {"restart", CommandKind::Restart, ""},
        {"savefile present", CommandKind::SaveFile, "present"},
        {"savefile absent", CommandKind::SaveFile, "absent"},
        {"savefile write \"pomurin-escape save 9\"", CommandKind::SaveFile, "write"},
        {"savefile cut 60", CommandKind::SaveFile, "cut"},
    };
    for (const auto& t : taken) {
        const Script s = parseScript(t.line);
        ASSERT_FALSE(s.error) << t.line << ": " << s.error->reason;
        ASSERT_EQ(s.commands.size(), 1u);
        EXPECT_EQ(s.commands[0].kind, t.kind) << t.line;
        EXPECT_EQ(s.commands[0].name, t.name) << t.line;
    }
    EXPECT_EQ(parseScript("savefile write \"x y\"").commands[0].value.text, "x y");
    EXPECT_EQ(parseScript("savefile cut 60").commands[0].x, 60);

    // The folder stays inside the shots folder: a plain name only.
    for (std::string_view bad :
         {"saving", "saving ../home", "saving /tmp/x", "saving a/b", "saving .hidden",
          "saving \"x\"", "saving a b", "restart now", "savefile", "savefile there",
          "savefile present 1", "savefile write x", "savefile write", "savefile cut",
          "savefile cut -1", "savefile cut x", "savefile \"present\""}) {
        const Script s = parseScript(bad);
        EXPECT_TRUE(s.error) << bad;
    }
}

TEST(ReplaySaveCommands, ARestartLetsTheScriptGoOnACloseDoesNot) {
    EXPECT_FALSE(parseScript("restart\nwait 1\nrestart\nclose\n").error);
    const Script closed = parseScript("close\nrestart\n");
    ASSERT_TRUE(closed.error);
    EXPECT_EQ(closed.error->line, 2);
}

}  // namespace
