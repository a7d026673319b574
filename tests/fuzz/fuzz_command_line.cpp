// The command line: the bytes split at each NUL into arguments. Every
// command line is either taken or refused with one line that says why.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "shell/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"pomurin-escape"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (size > 0) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);

    const CommandLine line = parseCommandLine(static_cast<int>(words.size()), argv.data());
    if (line.action == CommandAction::Misuse) {
        FUZZ_REQUIRE(fuzz::oneLine(line.error + "\n"), "a misuse is said in one line");
    } else {
        FUZZ_REQUIRE(line.error.empty(), "a command line taken has no error");
        if (line.action == CommandAction::Help)
            FUZZ_REQUIRE(usageText(words[0]).starts_with("Usage: " + words[0] + " "),
                         "--help prints the usage");
        // --data names a folder only when one was given.
        bool dataGiven = false;
        for (const std::string& w : words)
            dataGiven = dataGiven || w == "--data" || w.starts_with("--data=");
        FUZZ_REQUIRE(dataGiven || line.dataFolder.empty(), "no folder without --data");
    }
    return 0;
}
