/*
 * Reads the command line against one table of options and builds the help text from that same
 * table, with a second table for the keys. parseCommandLine walks the arguments in order and
 * splits a long option's inline value at its first '='. It looks each name up in the table, takes
 * and checks its value, and lets apply set the matching field of the CommandLine. The first bad
 * argument ends the reading at once with a Misuse line. usageText lists each option padded to one
 * column, then the keys, then where the settings live.
 */
#include "shell/options.h"

#include <array>
#include <string_view>

#include "shell/quoted.h"
#include "shell/user_folders.h"

namespace {

// Each option's effect is chosen by its id in apply, so a new option needs a row in Options and a
// case there.
enum class OptionId { Help, Version, Fullscreen, Windowed, Mute, NoHints, Language, Data };

struct OptionSpec {
    OptionId id;
    std::string_view name;      // with its leading dashes
    std::string_view alias;     // a short form, or empty
    std::string_view argument;  // the name of its value; empty for a flag
    std::string_view help;
};

// The order of these rows is the order of the help text.
constexpr std::array<OptionSpec, 8> Options{{
    {OptionId::Fullscreen, "--fullscreen", "", "", "start in fullscreen"},
    {OptionId::Windowed, "--windowed", "", "", "start in a window"},
    {OptionId::Mute, "--mute", "", "", "start with all sound muted"},
    {OptionId::NoHints, "--no-hints", "", "", "play without Pomurin's hint sign"},
    {OptionId::Language, "--language", "", "LANG",
     "show the texts in English (en) or Japanese (ja); the voice stays Japanese"},
    {OptionId::Data, "--data", "", "DIR", "read the pictures and sounds (img/, sound/) from DIR"},
    {OptionId::Help, "--help", "-h", "", "print this help and exit"},
    {OptionId::Version, "--version", "", "", "print the version and exit"},
}};

struct KeySpec {
    std::string_view keys;
    std::string_view effect;
};

constexpr std::array<KeySpec, 3> Keys{{
    {"F11, Alt+Enter", "toggle fullscreen"},
    {"Escape", "leave fullscreen"},
    {"M", "mute or unmute all sound"},
}};

// Names are matched whole, dashes included, so "-fullscreen" or "fullscreen" finds nothing; the
// alias is compared only when it is set, so an empty argument cannot match an empty alias.
const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& option : Options)
        if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
    return nullptr;
}

// `value` is empty for flags; for --language it has already been checked, so languageNamed gives a
// language here.
void apply(CommandLine& line, OptionId id, std::string_view value) {
    switch (id) {
        case OptionId::Help:
            line.action = CommandAction::Help;
            break;
        case OptionId::Version:
            line.action = CommandAction::Version;
            break;
        case OptionId::Fullscreen:
            line.fullscreen = true;
            break;
        case OptionId::Windowed:
            line.fullscreen = false;
            break;
        case OptionId::Mute:
            line.mute = true;
            break;
        case OptionId::NoHints:
            line.noHints = true;
            break;
        case OptionId::Language:
            line.language = languageNamed(value);
            break;
        case OptionId::Data:
            line.dataFolder = value;
            break;
    }
}

CommandLine misuse(std::string error) {
    CommandLine line;
    line.action = CommandAction::Misuse;
    line.error = std::move(error);
    return line;
}

// "  --data DIR" padded to `width`.
std::string padded(std::string text, std::size_t width) {
    // A longer text is left as it is, so the help would follow it with no space; the longest left
    // part now, "  F11, Alt+Enter", is 16 bytes.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only "--" forms are split, at the first '=': "--data=a=b" reads as --data with "a=b",
        // while "-h=x" stays whole and is refused as unknown.
        if (auto equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        const OptionSpec* option = findOption(name);
        if (!option) {
            // Anything starting with '-' is an unknown option; anything else is an operand, which
            // the game never takes.
            return misuse(arg.starts_with("-") ? "unknown option " + quoted(arg)
                                               : "unexpected argument " + quoted(arg));
        }
        std::string_view value;
        if (!option->argument.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc) {
                // The next argument is taken as the value even when it looks like an option:
                // "--data --mute" sets the folder to "--mute".
                value = argv[++i];
            } else {
                return misuse("option " + quoted(name) + " needs a value (" +
                              std::string(option->argument) + ")");
            }
            // Catches "--data=" and an empty next argument alike.
            if (value.empty()) return misuse("option " + quoted(name) + " needs a value");
            if (option->id == OptionId::Language && !languageNamed(value))
                return misuse("option " + quoted(name) + " takes en or ja, not " + quoted(value));
        } else if (inlineValue) {
            return misuse("option " + quoted(name) + " takes no value");
        }
        // --help wins over --version, and both over the options that play.
        if (option->id != OptionId::Version || line.action != CommandAction::Help)
            apply(line, option->id, value);
    }
    // Later options overwrite earlier ones: "--windowed --fullscreen" gives fullscreen true, and
    // "--help --version" or "--version --help" both end as Help.
    return line;
}

std::string usageText(const std::string& program) {
    constexpr std::size_t Column = 20;
    std::string text = "Usage: " + program + " [OPTION]...\n";
    text +=
        "脱出ゲーム ぽむりんと共に (Escape with Pomurin): a point-and-click escape game.\n"
        "Play it with the left mouse button alone; the keys below are extras.\n\nOptions:\n";
    for (const OptionSpec& option : Options) {
        std::string left = "  ";
        if (!option.alias.empty()) left += std::string(option.alias) + ", ";
        left += option.name;
        if (!option.argument.empty()) left += " " + std::string(option.argument);
        text += padded(left, Column) + std::string(option.help) + "\n";
    }
    text += "\nKeys:\n";
    for (const KeySpec& key : Keys)
        text += padded("  " + std::string(key.keys), Column) + std::string(key.effect) + "\n";
    // The folder name comes from user_folders.h, so the path in the text follows it.
    const std::string settings = std::string(GameFolderName) + "/settings";
    text +=
        "\nFullscreen, mute and the window size that you change while playing are kept in\n"
        "$XDG_CONFIG_HOME/" +
        settings + " (by default ~/.config/" + settings +
        ").\n"
        "--fullscreen, --windowed, --mute, --no-hints and --language apply to this start\n"
        "only; a line \"hints = off\" in the settings file turns the hint sign off for good,\n"
        "and a line \"language = en\" (or ja) chooses the language for good. Without\n"
        "either, the language is the locale's (LC_ALL, LC_MESSAGES, LANG): Japanese for\n"
        "ja, C, POSIX or none, English for any other.\n";
    return text;
}
