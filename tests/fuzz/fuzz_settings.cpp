// The settings file: any text. Whatever it holds, each warning is one line,
// and the settings taken from it are written and read back as they were.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SettingsRead read = parseSettings(fuzz::text(data, size));
    FUZZ_REQUIRE(!read.leaveAlone, "a text that was read is not left alone");
    FUZZ_REQUIRE(read.warnings.size() <= 2, "one warning per kind of fault");
    for (const std::string& warning : read.warnings)
        FUZZ_REQUIRE(fuzz::oneLine(warning + "\n"), "a warning is one line");
    const Settings& s = read.settings;
    FUZZ_REQUIRE(s.windowWidth >= MinWindowSide && s.windowWidth <= MaxWindowSide &&
                     s.windowHeight >= MinWindowSide && s.windowHeight <= MaxWindowSide,
                 "the window size is one the host opens");
    const SettingsRead back = parseSettings(formatSettings(s));
    FUZZ_REQUIRE(back.warnings.empty(), "the game understands every line it writes");
    FUZZ_REQUIRE(back.settings == s, "a write and a read keep the settings");
    return 0;
}
