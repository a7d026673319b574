// The player's settings that outlive a run: fullscreen, mute and the window
// size, kept in a small text file of "key = value" lines:
//
//   fullscreen = no
//   mute = no
//   window = 800x600
//   hints = off          (only written when off; on is the default)
#pragma once

#include <string>
#include <string_view>

struct Settings {
    bool fullscreen = false;
    bool mute = false;
    int windowWidth = 800;  // the window's size when not fullscreen
    int windowHeight = 600;
    bool hints = true;  // Pomurin's hint sign for a stuck player
    bool operator==(const Settings&) const = default;
};

// The window sizes a settings file may hold; anything else is malformed.
constexpr int MinWindowSide = 200;
constexpr int MaxWindowSide = 16384;

struct SettingsRead {
    Settings settings;
    std::string warning;  // empty when the file was fine or absent
};

// Reads the text of a settings file. Blank lines, "#" comments and unknown
// keys (from a later version) are skipped; a line that is not "key = value"
// or a value out of its range makes the whole file count as malformed: the
// defaults, with a warning naming the line.
SettingsRead parseSettings(std::string_view text);
std::string formatSettings(const Settings& settings);

// The file at `path`: a missing file gives the defaults without a warning,
// an unreadable or malformed one the defaults with a warning.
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
