// The save file as the game reads it at start-up: any bytes, from a damaged
// disk, an older or a later version, or a hand edit. A text is either
// refused with a reason or gives a record that keeps the save's own checks
// and comes back unchanged through a write and a read.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "room/game_fields.h"
#include "shell/save_game.h"

namespace {

bool sameRecord(const GameState& a, const GameState& b) {
    bool same = true;
    forEachGameField([&](const auto& field) {
        for (std::size_t i = 0; i < valueCount(field); ++i)
            same = same && fieldValue(a, field, i) == fieldValue(b, field, i);
    });
    return same;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const SaveReading reading = parseSave(text);
    if (!reading.state) {
        FUZZ_REQUIRE(!reading.problem.empty(), "a refused save says why");
        FUZZ_REQUIRE(fuzz::oneLine(reading.problem + "\n"), "the reason is one line");
        return 0;
    }
    FUZZ_REQUIRE(reading.problem.empty(), "an accepted save has no problem");
    const std::string written = formatSave(*reading.state);
    // A text of this version is read only in the one spelling the game writes.
    const std::string header = written.substr(0, written.find('\n') + 1);
    if (text.starts_with(header))
        FUZZ_REQUIRE(written == text, "an accepted save of this version is written back as it was");
    const SaveReading again = parseSave(written);
    FUZZ_REQUIRE(again.state, "the game reads what it wrote");
    FUZZ_REQUIRE(sameRecord(*again.state, *reading.state), "a write and a read keep the record");
    return 0;
}
