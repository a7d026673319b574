// The settings file: any text, read at start-up as the game reads it and
// written back at the close as the game keeps what the player changed.
// Whatever it holds, each warning is one line naming the file, and the
// settings taken from it are written and read back as they were.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const std::string path = (fuzz::scratch() / "settings").string();
    fuzz::writeFile(path, text);

    const SettingsRead read = readSettingsFile(path);
    const SettingsRead parsed = parseSettings(text);
    FUZZ_REQUIRE(read.settings == parsed.settings, "the file gives what its text gives");
    FUZZ_REQUIRE(!read.leaveAlone, "a settings file that was read is not left alone");
    FUZZ_REQUIRE(read.warnings.size() == parsed.warnings.size() && read.warnings.size() <= 2,
                 "one warning per kind of fault");
    for (std::size_t i = 0; i < read.warnings.size(); ++i) {
        FUZZ_REQUIRE(read.warnings[i] == path + ": " + parsed.warnings[i],
                     "a warning names the file");
        FUZZ_REQUIRE(fuzz::oneLine(read.warnings[i] + "\n"), "a warning is one line");
    }
    const Settings& s = read.settings;
    FUZZ_REQUIRE(s.windowWidth >= MinWindowSide && s.windowWidth <= MaxWindowSide &&
                     s.windowHeight >= MinWindowSide && s.windowHeight <= MaxWindowSide,
                 "the window size is one the host opens");

    // The close: the player toggled what the first byte says during the run.
    Settings atEnd = s;
    const std::uint8_t changes = size > 0 ? data[0] : 0;
    if (changes & 1) atEnd.fullscreen = !atEnd.fullscreen;
    if (changes & 2) atEnd.mute = !atEnd.mute;
    if (changes & 4) atEnd.windowWidth = MinWindowSide + (changes >> 3) * 100;
    const Settings kept = settingsToKeep(s, s, atEnd);
    FUZZ_REQUIRE(kept == atEnd, "what the player changed is kept, the rest as the file had it");
    FUZZ_REQUIRE(writeSettingsFile(path, kept).empty(), "the settings file is written");
    const SettingsRead back = readSettingsFile(path);
    FUZZ_REQUIRE(back.warnings.empty(), "the game understands every line it writes");
    FUZZ_REQUIRE(back.settings == kept, "a write and a read keep the settings");
    return 0;
}
