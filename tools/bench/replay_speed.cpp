// replay_speed ASSETS_DIR SCRIPT
//
// Runs a replay script on the headless host as fast as it goes and prints
// the passes run, the wall time, the speed as a multiple of real time
// (passes x 17 ms / wall time) and the resident memory after loading and at
// the end (current and peak, from /proc/self/status).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/headless.h"
#include "runner.h"
#include "script.h"
#include "shell/shell_state.h"

namespace {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1.
long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.starts_with(prefix)) return std::stol(line.substr(prefix.size()));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: replay_speed ASSETS_DIR SCRIPT\n";
        return 2;
    }
    std::ifstream file(argv[2], std::ios::binary);
    Script script = parseScript(std::string{std::istreambuf_iterator<char>(file), {}});
    if (!file.is_open() || script.error) {
        std::cerr << argv[2] << ": cannot be read\n";
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::cerr << argv[1] << ": cannot be entered\n";
        return 2;
    }
    Replay replay;
    // The script's screenshots are left out: writing PNG files is not the
    // game's speed.
    for (Command& c : script.commands)
        if (c.kind != CommandKind::Shot) replay.commands.push_back(std::move(c));
    std::ostream quiet(nullptr);
    replay.out = &quiet;
    long passes = -1;  // the first call comes after loading, before any pass
    long loadedKiB = 0;
    long endKiB = 0;
    auto start = std::chrono::steady_clock::now();
    selectHeadlessHost([&] {
        if (++passes == 0) loadedKiB = statusKiB("VmRSS");
        int answer = replayBetweenPasses(replay);
        if (answer == -1) endKiB = statusKiB("VmRSS");  // before shut-down frees everything
        return answer;
    });
    if (runGame() != 0) return 2;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The CPU time too: on a busy machine the wall time counts other
    // processes' turns.
    const double cpu = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    std::printf("passes %ld wall %.3f s speed %.1f x real time (CPU %.3f s: %.1f x)\n", passes,
                wall, passes * 0.017 / wall, cpu, passes * 0.017 / cpu);
    std::printf("resident after loading %ld KiB, at the end %ld KiB, peak %ld KiB\n", loadedKiB,
                endKiB, statusKiB("VmHWM"));
    std::printf("expectations %d passed, %d failed\n", replay.passed, replay.failed);
    return replay.failed == 0 ? 0 : 1;
}
