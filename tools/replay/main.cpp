// escape-replay [--assets DIR] [--shots DIR] [--language en|ja] [--answers] [--needs FILE] SCRIPT
// escape-replay --counts
//
// Runs the game on the headless host and feeds it the script: one line for
// each failed expectation, then "N passed, N failed". Exit code 0 when
// nothing failed, 1 when an expectation failed, 2 when the script cannot be
// read (not a regular file, larger than 4 MB, or not a valid script), the
// assets folder holds neither img/ nor sound/, or the game cannot be run. A
// `restart` in the script starts the game anew (see save_commands.h); the
// counts go on across the runs. --counts prints how many views, pictures,
// items, voice lines and tracks the game has, one "name number" a line, for
// the checks of the built files. --language shows the texts in English or
// Japanese (the default, whatever the locale) so that a script can check
// either. --answers prints, before each click of the play scene, what
// answers there and then and what the click reaches (tools/keys_from_clicks.py
// turns a script of clicks into one of keys with it). --needs FILE plays
// the script with every file of img/ and sound/ held back as if still on its
// way (as the browser's are), each arriving the moment the game first needs
// it, and writes the files into FILE in that order, one path a line (the
// web build fetches its files in this order, tools/web/site.py).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "child_run.h"
#include "fields.h"
#include "platform/headless.h"
#include "presentation/asset_catalogue.h"
#include "room/game_state.h"
#include "room/language.h"
#include "runner.h"
#include "save_commands.h"
#include "script.h"
#include "shell/autosave.h"
#include "shell/shell_state.h"

namespace {

constexpr int ExitFailed = 1;
constexpr int ExitUnreadable = 2;

// The longest script read; the whole game's walkthrough is a few KB.
constexpr off_t MaxScriptBytes = 4 << 20;

int usage() {
    std::cerr << "usage: escape-replay [--assets DIR] [--shots DIR] [--language en|ja] [--answers] "
                 "[--needs FILE] SCRIPT\n"
                 "       escape-replay --counts\n";
    return ExitUnreadable;
}

// Every file of img/ and sound/ under the working folder, as the game names
// them ("img/view/000.jpg"), sorted.
std::vector<std::string> dataFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const char* top : {"img", "sound"}) {
        for (auto it = std::filesystem::recursive_directory_iterator(top, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) files.push_back(it->path().generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool writeNeeds(const std::string& path) {
    std::ofstream out(path);
    for (const std::string& file : headlessNeededFiles()) out << file << '\n';
    return static_cast<bool>(out.flush());
}

int printCounts() {
    std::cout << "views " << ViewCount << "\nitems " << ItemCount << "\nview-pictures "
              << ViewPictureCount << "\nitem-forms " << ItemFormCount << "\nvoices " << VoiceCount
              << "\ntracks " << BgmCount << '\n';
    return 0;
}

// Reads a script whole into `text`, or says why it cannot. Only a regular
// file of at most MaxScriptBytes is read; it is opened without blocking, so
// that a FIFO is refused instead of waiting for a writer, and checked after
// opening, so that what is read is what was checked.
const char* readScript(const std::string& path, std::string& text) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    const char* problem = nullptr;
    if (fstat(fd, &info) != 0)
        problem = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        problem = "it is a folder";
    else if (!S_ISREG(info.st_mode))
        problem = "it is not a regular file";
    else if (info.st_size > MaxScriptBytes)
        problem = "it is larger than 4 MB";
    // Read at most one byte more than allowed, in case it grew since fstat.
    text.clear();
    char buffer[65536];
    while (!problem) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) problem = std::strerror(errno);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > static_cast<std::size_t>(MaxScriptBytes))
            problem = "it is larger than 4 MB";
    }
    close(fd);
    return problem;
}

// The first `restart` at or after commands[first], or the script's size.
std::size_t nextRestart(const Replay& replay, std::size_t first) {
    for (std::size_t i = first; i < replay.commands.size(); ++i)
        if (replay.commands[i].kind == CommandKind::Restart) return i;
    return replay.commands.size();
}

// One run of the game from commands[replay.next] to the end, a close or a
// restart: the game's exit code.
int runOnce(Replay& replay) {
    setSaveDataFolder(savingFolderBefore(replay, replay.next));
    return runGame();
}

// A run that ends in a restart goes in a child process, so that every run
// starts from the program's own start values as a new process would (the
// game keeps its state in globals). The child sends back its counts.
// False when the child's game did not start or the child failed.
#ifdef _WIN32
bool runUntilRestart(Replay& replay, const std::string& scriptPath) {
    return runInChildProcess(replay, scriptPath);
}
#else
bool runUntilRestart(Replay& replay, const std::string&) {
    std::cout.flush();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(pipeEnds[0]);
        const int gameExit = runOnce(replay);
        const int counts[3] = {gameExit, replay.passed, replay.failed};
        const bool sent = write(pipeEnds[1], counts, sizeof counts) == sizeof counts;
        std::cout.flush();
        _exit(sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    int counts[3] = {-1, 0, 0};
    const bool received = read(pipeEnds[0], counts, sizeof counts) == sizeof counts;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || counts[0] != 0) return false;
    replay.passed = counts[1];
    replay.failed = counts[2];
    return true;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    bool listAnswersAtClicks = false;
    std::string assetsFolder;
    std::string shotsFolder = ".";
    std::string scriptPath;
    std::string needsPath;  // --needs: where the order of the files goes
    if (argc == 2 && std::string_view(argv[1]) == "--counts") return printCounts();
    std::vector<std::string> childRun;  // FIRST PASSED FAILED HANDLE (Windows)
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (isChildRunOption(arg) && i + 4 < argc) {
            childRun.assign(argv + i + 1, argv + i + 5);
            i += 4;
        } else if ((arg == "--assets" || arg == "--shots") && i + 1 < argc) {
            (arg == "--assets" ? assetsFolder : shotsFolder) = argv[++i];
        } else if (arg == "--needs" && i + 1 < argc) {
            needsPath = std::filesystem::absolute(argv[++i]).string();
        } else if (arg == "--answers") {
            listAnswersAtClicks = true;
        } else if (arg == "--language" && i + 1 < argc) {
            const std::optional<Language> language = languageNamed(argv[++i]);
            if (!language) return usage();
            shownLanguage = *language;
        } else if (arg.starts_with("-") || !scriptPath.empty()) {
            return usage();
        } else {
            scriptPath = arg;
        }
    }
    if (scriptPath.empty()) return usage();

    std::string text;
    if (const char* problem = readScript(scriptPath, text)) {
        std::cerr << scriptPath << ": cannot be read: " << problem << '\n';
        return ExitUnreadable;
    }
    // A child run (Windows) reads the script again from the assets folder.
    const std::string absoluteScript = std::filesystem::absolute(scriptPath).string();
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
    if (listAnswersAtClicks) replay.answers = &std::cout;
    if (!assetsFolder.empty()) {
        if (chdir(assetsFolder.c_str()) != 0) {
            std::cerr << assetsFolder << ": " << std::strerror(errno) << '\n';
            return ExitUnreadable;
        }
        // A mistyped folder would otherwise run the game without any picture
        // or sound, and only the pixel expectations would notice.
        std::error_code ec;
        if (!std::filesystem::is_directory("img", ec) &&
            !std::filesystem::is_directory("sound", ec)) {
            std::cerr << assetsFolder
                      << ": not an assets folder: it holds neither img/ nor sound/\n";
            return ExitUnreadable;
        }
    }

    if (!needsPath.empty()) {
        if (!childRun.empty() || nextRestart(replay, 0) < replay.commands.size()) {
            std::cerr << "escape-replay: --needs takes a script without restart\n";
            return ExitUnreadable;
        }
        holdHeadlessFiles(dataFiles(), true);
    } else {
        std::vector<std::string> held;
        for (const Command& c : replay.commands)
            if (c.kind == CommandKind::Hold) held.push_back(c.name);
        holdHeadlessFiles(held, false);
    }
    observeStartedSounds(noteStartedSound);
    selectHeadlessHost([&replay] { return replayBetweenPasses(replay); });
    if (!childRun.empty()) {
        replay.next = std::stoul(childRun[0]);
        replay.passed = std::stoi(childRun[1]);
        replay.failed = std::stoi(childRun[2]);
        const int gameExit = runOnce(replay);
        std::cout.flush();
        return sendCounts(childRun[3], gameExit, replay.passed, replay.failed) ? 0 : 1;
    }
    for (std::size_t restart;
         (restart = nextRestart(replay, replay.next)) < replay.commands.size();) {
        if (!runUntilRestart(replay, absoluteScript)) {
            std::cerr << "escape-replay: the run before the restart of line "
                      << replay.commands[restart].line << " did not finish\n";
            return ExitUnreadable;
        }
        replay.next = restart + 1;
    }
    int gameExit = runOnce(replay);
    observeStartedSounds({});
    if (!needsPath.empty() && gameExit == 0 && !writeNeeds(needsPath)) {
        std::cerr << needsPath << ": cannot be written\n";
        return ExitUnreadable;
    }
    if (gameExit != 0) {
        std::cerr << "escape-replay: the game did not start (exit code " << gameExit << ")\n";
        return ExitUnreadable;
    }
    std::cout << replay.passed << " passed, " << replay.failed << " failed" << std::endl;
    return replay.failed == 0 ? 0 : ExitFailed;
}
