// escape-replay [--assets DIR] [--shots DIR] SCRIPT
//
// Runs the game on the headless host and feeds it the script: one line for
// each failed expectation, then "N passed, N failed". Exit code 0 when
// nothing failed, 1 when an expectation failed, 2 when the script cannot be
// read or the game cannot be run.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "fields.h"
#include "platform/headless.h"
#include "runner.h"
#include "script.h"
#include "shell/shell_state.h"

namespace {

constexpr int ExitFailed = 1;
constexpr int ExitUnreadable = 2;

int usage() {
    std::cerr << "usage: escape-replay [--assets DIR] [--shots DIR] SCRIPT\n";
    return ExitUnreadable;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assetsFolder;
    std::string shotsFolder = ".";
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--assets" || arg == "--shots") && i + 1 < argc) {
            (arg == "--assets" ? assetsFolder : shotsFolder) = argv[++i];
        } else if (arg.starts_with("-") || !scriptPath.empty()) {
            return usage();
        } else {
            scriptPath = arg;
        }
    }
    if (scriptPath.empty()) return usage();

    // A folder opens like a file but cannot be read as one.
    std::error_code ec;
    std::ifstream file(scriptPath, std::ios::binary);
    if (!file.is_open() || std::filesystem::is_directory(scriptPath, ec)) {
        std::cerr << scriptPath << ": cannot be read: "
                  << (file.is_open() ? "it is a folder" : std::strerror(errno)) << '\n';
        return ExitUnreadable;
    }
    std::string text{std::istreambuf_iterator<char>(file), {}};
    Script script = parseScript(text);
    if (script.error) {
        std::cerr << scriptPath << ':' << script.error->line << ": " << script.error->reason
                  << '\n';
        return ExitUnreadable;
    }

    // The game reads img/ and sound/ from its working folder; shots go where
    // the command line said, seen from where it was given.
    Replay replay;
    replay.commands = std::move(script.commands);
    replay.shotsFolder = std::filesystem::absolute(shotsFolder);
    replay.out = &std::cout;
    if (!assetsFolder.empty() && chdir(assetsFolder.c_str()) != 0) {
        std::cerr << assetsFolder << ": " << std::strerror(errno) << '\n';
        return ExitUnreadable;
    }

    observeStartedSounds(noteStartedSound);
    selectHeadlessHost([&replay] { return replayBetweenPasses(replay); });
    int gameExit = runGame();
    observeStartedSounds({});
    if (gameExit != 0) {
        std::cerr << "escape-replay: the game did not start (exit code " << gameExit << ")\n";
        return ExitUnreadable;
    }
    std::cout << replay.passed << " passed, " << replay.failed << " failed" << std::endl;
    return replay.failed == 0 ? 0 : ExitFailed;
}
