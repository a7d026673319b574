/*
 * Reads and writes the settings text through one table of keys, each row pairing a reader that
 * fills a Settings from a value with a writer that turns a Settings back into text. parseSettings
 * walks the lines and hands each known key's value to its row's reader, working on a copy that is
 * kept only when the reader accepts the value. Faults are gathered into at most two warnings.
 * formatSettings writes the rows in table order, the file functions wrap both around the
 * platform's bounded read and atomic write, and settingsToKeep merges a run's changes into the
 * file's values.
 */
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/save_file.h"
#include "shell/quoted.h"

namespace {

// Strips spaces, tabs and carriage returns from both ends, so a file with CRLF line endings reads
// the same; a text of only such characters gives an empty view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Space = " \t\r";
    std::size_t first = text.find_first_not_of(Space);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::optional<bool> yesNo(std::string_view value) {
    if (value == "yes") return true;
    if (value == "no") return false;
    return std::nullopt;
}

std::string yesNo(bool on) { return on ? "yes" : "no"; }

// The value must be a decimal number that fills the whole view and lies in
// MinWindowSide..MaxWindowSide: "800" gives 800, while "800px", "" and "100" give none.
std::optional<int> side(std::string_view digits) {
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < MinWindowSide || value > MaxWindowSide) return std::nullopt;
    return value;
}

// Used by the writer so that whatever it writes, the reader takes back: a width of 100 is written
// as 200.
int clampedSide(int value) { return std::clamp(value, MinWindowSide, MaxWindowSide); }

// One row per key: how its value is read (false when it does not fit the
// key) and written.
struct SettingKey {
    std::string_view key;
    bool (*read)(Settings&, std::string_view value);
    std::string (*write)(const Settings&);
    bool onlyWhenChanged = false;  // left out of the file while at its default
};

// The row order is the order in which formatSettings writes the lines.
constexpr std::array settingKeys{
    SettingKey{"fullscreen",
               [](Settings& s, std::string_view v) {
                   const std::optional<bool> on = yesNo(v);
                   if (on) s.fullscreen = *on;
                   return on.has_value();
               },
               [](const Settings& s) { return yesNo(s.fullscreen); }},
    SettingKey{"mute",
               [](Settings& s, std::string_view v) {
                   const std::optional<bool> on = yesNo(v);
                   if (on) s.mute = *on;
                   return on.has_value();
               },
               [](const Settings& s) { return yesNo(s.mute); }},
    SettingKey{"window",
               [](Settings& s, std::string_view v) {
                   // Splits at the first 'x', so "1024x768" gives 1024 and 768, and "800x600x2"
                   // fails on its second side. Neither side is stored unless both are valid, so a
                   // half-valid size changes nothing.
                   const std::size_t x = v.find('x');
                   if (x == v.npos) return false;
                   const std::optional<int> w = side(v.substr(0, x));
                   const std::optional<int> h = side(v.substr(x + 1));
                   if (!w || !h) return false;
                   s.windowWidth = *w;
                   s.windowHeight = *h;
                   return true;
               },
               [](const Settings& s) {
                   return std::to_string(clampedSide(s.windowWidth)) + "x" +
                          std::to_string(clampedSide(s.windowHeight));
               }},
    // Written only when off: the hint sign is the game's default.
    SettingKey{"hints",
               [](Settings& s, std::string_view v) {
                   if (v != "on" && v != "off") return false;
                   s.hints = v == "on";
                   return true;
               },
               [](const Settings& s) { return std::string(s.hints ? "on" : "off"); }, true},
    // Written only when chosen: without it the system's language counts.
    SettingKey{
        "language",
        [](Settings& s, std::string_view v) {
            // An unknown name leaves the language unset and the reader fails, and parseSettings
            // then throws that copy away.
            s.language = languageNamed(v);
            return s.language.has_value();
        },
        [](const Settings& s) { return std::string(s.language ? languageName(*s.language) : ""); },
        true},
};

const SettingKey* findKey(std::string_view key) {
    for (const SettingKey& row : settingKeys)
        if (row.key == key) return &row;
    return nullptr;
}

// The first of a kind of fault, and how many more lines had it.
struct Fault {
    std::string first;
    int more = 0;
    // Only the first message's text is kept; every later one only raises the count.
    void add(std::string text) {
        if (first.empty())
            first = std::move(text);
        else
            ++more;
    }
    // With more at 2, the line ends in " (and 2 more lines like it)".
    std::string line() const {
        if (more == 0) return first;
        return first + " (and " + std::to_string(more) + " more line" + (more > 1 ? "s" : "") +
               " like it)";
    }
};

}  // namespace

SettingsRead parseSettings(std::string_view text) {
    SettingsRead read;
    Fault badLines;
    Fault unknownKeys;
    int number = 0;
    // A last line without '\n' is still read. The counter also counts blank and comment lines, so
    // the numbers in warnings match the file's own lines.
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text = end == text.npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const std::string at = "line " + std::to_string(number);
        const std::size_t equals = line.find('=');
        const std::string_view key = trimmed(line.substr(0, equals));
        // A line with no '=', or with nothing before it, is a bad line and not an unknown key.
        if (equals == line.npos || key.empty()) {
            badLines.add(at + " is not understood: " + quoted(line) + "; it is skipped");
            continue;
        }
        // Keys are matched exactly after trimming, so "Mute" is unknown.
        const SettingKey* row = findKey(key);
        if (!row) {
            unknownKeys.add(at + " has an unknown key " + quoted(key) + "; it is skipped");
            continue;
        }
        // The reader gets a copy so that a rejected value leaves the settings read so far
        // untouched. A key given twice takes its last understood value.
        Settings tried = read.settings;
        if (!row->read(tried, trimmed(line.substr(equals + 1)))) {
            // The warning names the value that stays, as the row's writer prints it: "mute =
            // maybe" after no mute line gives "mute stays no", and a bad language with none chosen
            // gives "stays unset".
            const std::string kept = row->write(read.settings);
            badLines.add(at + " is not understood: " + quoted(line) + "; " + std::string(key) +
                         " stays " + (kept.empty() ? "unset" : kept));
            continue;
        }
        read.settings = tried;
    }
    // The bad-line warning comes before the unknown-key warning.
    for (const Fault* fault : {&badLines, &unknownKeys})
        if (!fault->first.empty()) read.warnings.push_back(fault->line());
    return read;
}

std::string formatSettings(const Settings& settings) {
    std::string text = "# Kept by the game; fullscreen and mute are yes or no.\n";
    for (const SettingKey& row : settingKeys) {
        const std::string value = row.write(settings);
        // Compared with the default's written text, so hints at "on" and an unset language
        // (written as "") are left out of the file.
        if (row.onlyWhenChanged && value == row.write(Settings{})) continue;
        text += std::string(row.key) + " = " + value + "\n";
    }
    return text;
}

SettingsRead readSettingsFile(const std::string& path) {
    // What a write cut short by a crash left; a minute old, so that another
    // game writing its settings right now keeps its file.
    removeStaleTemporaries(path, 60);
    std::string text;
    const FileResult r = readSmallFile(path, SettingsTextLimit, text);
    // A missing file gives the defaults with no warning and leaveAlone false, so the settings may
    // later be written there.
    if (r.missing) return {};
    if (!r.ok) {
        SettingsRead refused;
        refused.leaveAlone = true;
        // For a non-file or an oversized file, r.error is shown as it stands; any other failure is
        // prefixed with "cannot read".
        refused.warnings.push_back((r.notAFile || r.tooLarge ? r.error : "cannot read " + r.error) +
                                   "; using the default settings, and the file is left as it is");
        return refused;
    }
    SettingsRead read = parseSettings(text);
    // Only the parse warnings get the path in front of them.
    for (std::string& warning : read.warnings) warning = path + ": " + warning;
    return read;
}

std::string writeSettingsFile(const std::string& path, const Settings& settings) {
    const FileResult r = writeFileAtomically(path, formatSettings(settings));
    // An empty string means the write succeeded.
    return r.ok ? "" : r.error;
}

// Worked case: the file holds mute = no, and the run starts with --mute and ends muted. atEnd
// equals atStart, so mute = no is kept. Width and height count as one setting, and hints and
// language always keep the file's values.
Settings settingsToKeep(const Settings& inFile, const Settings& atStart, const Settings& atEnd) {
    Settings kept = inFile;
    if (atEnd.fullscreen != atStart.fullscreen) kept.fullscreen = atEnd.fullscreen;
    if (atEnd.mute != atStart.mute) kept.mute = atEnd.mute;
    if (atEnd.windowWidth != atStart.windowWidth || atEnd.windowHeight != atStart.windowHeight) {
        kept.windowWidth = atEnd.windowWidth;
        kept.windowHeight = atEnd.windowHeight;
    }
    return kept;
}
