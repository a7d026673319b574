// The game's command line: which action and choices each argument list gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/options.h"

namespace {

// The cases list only the arguments; the program's name is put in front as argv[0], so the parser
// sees the same shape of list that main receives. The vector holds the pointers that args.data()
// hands over, so it must outlive the call.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "pomurin-escape");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

// In these cases the later of --fullscreen and --windowed wins, and --data takes the next word
// even when it looks like an option: {"--data", "--mute"} gives the folder "--mute" with mute
// still false. --help wins over --version in either order, while other options are still read.
TEST(CommandLine, ReadsEveryOption) {
    const struct {
        std::vector<const char*> args;
        CommandAction action;
        // nullopt when neither --fullscreen nor --windowed was given.
        std::optional<bool> fullscreen;
        bool mute;
        std::string data;
    } cases[] = {
        {{}, CommandAction::Play, std::nullopt, false, ""},
        {{"--fullscreen"}, CommandAction::Play, true, false, ""},
        {{"--fullscreen", "--windowed"}, CommandAction::Play, false, false, ""},
        {{"--windowed", "--fullscreen"}, CommandAction::Play, true, false, ""},
        {{"--mute", "--data", "/x/y"}, CommandAction::Play, std::nullopt, true, "/x/y"},
        {{"--data=/a b"}, CommandAction::Play, std::nullopt, false, "/a b"},
        {{"--data", "--mute"}, CommandAction::Play, std::nullopt, false, "--mute"},
        {{"--mute", "--help"}, CommandAction::Help, std::nullopt, true, ""},
        {{"-h"}, CommandAction::Help, std::nullopt, false, ""},
        {{"--version", "--help"}, CommandAction::Help, std::nullopt, false, ""},
        {{"--help", "--version"}, CommandAction::Help, std::nullopt, false, ""},
        {{"--version"}, CommandAction::Version, std::nullopt, false, ""},
    };
    for (const auto& c : cases) {
        // The arguments are joined with spaces so that a failing expectation names its case.
        std::string shown;
        for (const char* arg : c.args) shown += std::string(arg) + " ";
        CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.fullscreen, c.fullscreen) << shown;
        EXPECT_EQ(line.mute, c.mute) << shown;
        EXPECT_EQ(line.dataFolder, c.data) << shown;
        // A line the parser accepts carries no error text.
        EXPECT_EQ(line.error, "") << shown;
    }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowAndSaysWhat) {
    // The cases keep only huge.c_str(), so the string must live as long as they do.
    const std::string huge(100000, 'a');
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"--fullscreen=yes"}, "option '--fullscreen' takes no value"},
        {{"--data"}, "option '--data' needs a value (DIR)"},
        {{"--data="}, "option '--data' needs a value"},
        {{"save.txt"}, "unexpected argument 'save.txt'"},
        // A huge argument is quoted, not echoed whole.
        {{huge.c_str()}, "unexpected argument 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'"},
        {{"--\x1b[2J"}, "unknown option '--?[2J'"},
    };
    // The expected message doubles as the label of the action check.
    for (const auto& c : cases) {
        CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, CommandAction::Misuse) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
}

// The first line must match exactly; the rest need only appear somewhere. The space after "M"
// keeps a capital M inside another word from matching.
TEST(CommandLine, UsageListsEveryOptionAndKey) {
    const std::string usage = usageText("pomurin-escape");
    EXPECT_TRUE(usage.starts_with("Usage: pomurin-escape [OPTION]...\n"));
    for (const char* word :
         {"--fullscreen", "--windowed", "--mute", "--data DIR", "--help", "--version",
          "F11, Alt+Enter", "Escape", "M ", "~/.config/pomurin-escape/settings"}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
}
