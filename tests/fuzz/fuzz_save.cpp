// The save file as the game reads it at start-up: any bytes, from a damaged
// disk, an older or a later version, or a hand edit. A text is either
// refused with a reason or gives a record that keeps the save's own checks
// and comes back unchanged through a write and a read.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "room/game_fields.h"
#include "shell/save_game.h"

namespace {

// Either refused with one line of reason, or a record that comes back
// unchanged through a write and a read.
void checkReading(std::string_view text) {
    const SaveReading reading = parseSave(text);
    if (!reading.state) {
        FUZZ_REQUIRE(!reading.problem.empty(), "a refused save says why");
        FUZZ_REQUIRE(fuzz::oneLine(reading.problem + "\n"), "the reason is one line");
        return;
    }
    FUZZ_REQUIRE(reading.problem.empty(), "an accepted save has no problem");
    const std::string written = formatSave(*reading.state);
    // A text of this version is read only in the one spelling the game writes.
    const std::string header = written.substr(0, written.find('\n') + 1);
    if (text.starts_with(header))
        FUZZ_REQUIRE(written == text, "an accepted save of this version is written back as it was");
    const SaveReading again = parseSave(written);
    FUZZ_REQUIRE(again.state, "the game reads what it wrote");
    FUZZ_REQUIRE(fuzz::sameRecord(*again.state, *reading.state),
                 "a write and a read keep the record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    checkReading(text);
    // The same text with its check line made to match, as a player who
    // edits the file by hand and mends the check would: the fields behind
    // the check are read too.
    if (text.size() >= 2 && text.back() == '\n') {
        const std::string_view body = text.substr(0, text.rfind('\n', text.size() - 2) + 1);
        char check[24];
        std::snprintf(check, sizeof check, "check %08x\n",
                      static_cast<unsigned>(saveChecksum(body)));
        checkReading(std::string(body) + check);
    }
    return 0;
}
