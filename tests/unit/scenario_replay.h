// A scenario of tests/scenarios as a replay for a test to drive through the
// headless host, its shots left out. Failed expectations are reported to
// `out`; a script that cannot be read counts as one failure.
#pragma once

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include "runner.h"
#include "script.h"

inline Replay scenarioReplay(const std::string& name, std::ostream& out) {
    std::ifstream file(std::string(ESCAPE_SOURCE_DIR) + "/tests/scenarios/" + name);
    Script script = parseScript(std::string{std::istreambuf_iterator<char>(file), {}});
    Replay replay;
    for (Command& c : script.commands)
        if (c.kind != CommandKind::Shot) replay.commands.push_back(std::move(c));
    replay.out = &out;
    if (script.error) {
        out << name << ":" << script.error->line << ": " << script.error->reason << "\n";
        replay.failed = 1;
    }
    return replay;
}
