// A replay script: any text. It is either read whole or refused at a line
// with one line of reason; every value it holds is printed back in a form
// that reads as the same value.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const Script script = parseScript(text);
    if (script.error) {
        FUZZ_REQUIRE(script.error->line >= 1, "an error names its line");
        FUZZ_REQUIRE(fuzz::oneLine(script.error->reason + "\n"),
                     "an error is one line a terminal shows as it is");
        return 0;
    }
    int lastLine = 0;
    for (const Command& command : script.commands) {
        FUZZ_REQUIRE(command.line > lastLine, "commands keep the order of their lines");
        lastLine = command.line;
        if (command.kind != CommandKind::Expect && command.kind != CommandKind::Until &&
            command.kind != CommandKind::Set)
            continue;
        const Format format = command.field.row->format;
        const std::string line =
            "expect " + command.field.spelling + " " + printValue(format, command.value) + "\n";
        const Script again = parseScript(line);
        FUZZ_REQUIRE(!again.error && again.commands.size() == 1,
                     "a value printed as a script writes it reads again");
        FUZZ_REQUIRE(again.commands[0].value == command.value, "a printed value is the same value");
    }
    return 0;
}
