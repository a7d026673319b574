// The game's command line: what the player asked for, read from one table of
// options that also makes the usage text.
#pragma once

#include <optional>
#include <string>

#include "room/language.h"

enum class CommandAction {
    Play,     // start the game
    Help,     // print the usage on stdout, exit 0
    Version,  // print the version on stdout, exit 0
    Misuse,   // print `error` and the usage on stderr, exit 2
};

struct CommandLine {
    CommandAction action = CommandAction::Play;
    std::optional<bool> fullscreen;    // --fullscreen / --windowed, the last one given wins
    bool mute = false;                 // --mute
    bool noHints = false;              // --no-hints
    std::string dataFolder;            // --data DIR (or --data=DIR); empty if not given
    std::optional<Language> language;  // --language en|ja, the last one given wins
    std::string error;                 // why the command line was refused (Misuse)
};

// Reads argv[1..argc-1]. The game takes no operands: anything that is not an
// option is a misuse too.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help: synopsis, options, keys and files. `program` is the
// name the game was started under.
std::string usageText(const std::string& program);

// Exit codes of the command-line outcomes.
constexpr int ExitMisuse = 2;
