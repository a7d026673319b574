// The player's settings that outlive a run: fullscreen, mute and the window
// size, kept in a small text file of "key = value" lines:
//
//   fullscreen = no
//   mute = no
//   window = 800x600
//   hints = off          (only written when off; on is the default)
//   language = en        (en or ja; only written when chosen)
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "room/language.h"

struct Settings {
    bool fullscreen = false;
    bool mute = false;
    int windowWidth = 800;  // the window's size when not fullscreen
    int windowHeight = 600;
    bool hints = true;  // Pomurin's hint sign for a stuck player
    // The shown language; none: the system's (shell/language_choice.h)
    std::optional<Language> language;
    bool operator==(const Settings&) const = default;
};

// The window sizes a settings file may hold; the writer clamps to them.
constexpr int MinWindowSide = 200;  // the smallest window the host opens or keeps
constexpr int MaxWindowSide = 16384;
// No settings file of this game comes near this size; a larger one is not read.
constexpr std::size_t SettingsTextLimit = 16384;

struct SettingsRead {
    Settings settings;
    // One line each, for stderr: a line not understood, an unknown key, a
    // file that cannot be read. Empty when the file was fine or absent.
    std::vector<std::string> warnings;
    // The file is something the game does not replace when it keeps the
    // settings (not a regular file, too large, unreadable).
    bool leaveAlone = false;
};

// Reads the text of a settings file. Blank lines and "#" comments are
// skipped. Every line that is understood counts; a line that is not
// "key = value", or whose value is out of its range, is skipped and its key
// keeps the default, with one warning naming the first such line; an
// unknown key (misspelt, or from a later version) is skipped with one warning.
SettingsRead parseSettings(std::string_view text);
// The text of the file; the window size clamped to what the reader takes.
std::string formatSettings(const Settings& settings);

// The file at `path`: a missing file gives the defaults without a warning;
// a file that is not a regular file (a folder, a FIFO) or is larger than
// SettingsTextLimit is not read (never blocking, never loaded whole) and
// gives the defaults with a warning.
SettingsRead readSettingsFile(const std::string& path);
// Writes the file atomically: a temporary file in the same folder, flushed to
// disk, then renamed over the old one, so a crash never leaves half a file.
// The folder is made if missing. Returns empty on success, else the reason.
std::string writeSettingsFile(const std::string& path, const Settings& settings);

// What to keep after a run: a setting the player changed during the run
// (now differs from how the run started) takes the new value; every other
// setting keeps the file's value, so that a one-off --mute or --fullscreen
// is not remembered.
Settings settingsToKeep(const Settings& inFile, const Settings& atStart, const Settings& atEnd);
