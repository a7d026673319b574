// save-benchmark FOLDER
//
// Prints what saving the game costs: the pass's own share (the autosave after
// a changing click: format, compare, hand to the helper thread), and the
// helper's disk work (write a temporary file, flush, fsync, rename, sync the
// folder) in FOLDER, which stands for the data folder. Asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/save_file.h"
#include "room/frame_input.h"
#include "room/game_state.h"
#include "shell/autosave.h"
#include "shell/save_game.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void print(const char* what, std::vector<double> us) {
    std::sort(us.begin(), us.end());
    std::printf("%s: median %.1f us, 99th %.1f us, max %.1f us (%zu runs)\n", what,
                us[us.size() / 2], us[us.size() * 99 / 100], us.back(), us.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save-benchmark FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    setSaveDataFolder(folder);
    readSaveAtStartUp();
    resetGameState();
    scenes.scene = Scene::Play;
    beginChosenGame();

    // The pass's share: one changing click every pass, 17 ms apart being
    // beside the point here, so the helper is often still busy.
    std::vector<double> pass;
    input.prevButtons = 0;
    input.curButtons = 1;
    for (int i = 0; i < 2000; ++i) {
        ++game.clickCount;
        const auto t0 = Clock::now();
        saveAfterClick();
        pass.push_back(microseconds(Clock::now() - t0));
    }
    flushSaves();
    print("a changing click's save, on the pass", pass);
    std::printf("  of them over 1 ms (the pass preempted on a busy machine): %zu\n",
                static_cast<std::size_t>(
                    std::count_if(pass.begin(), pass.end(), [](double us) { return us > 1000; })));

    // The same pass work without the hand-off, for the machine's own noise.
    std::vector<double> alone;
    std::string last;
    for (int i = 0; i < 2000; ++i) {
        ++game.clickCount;
        const auto t0 = Clock::now();
        std::string text = formatSave(game);
        if (text != last) last = std::move(text);
        alone.push_back(microseconds(Clock::now() - t0));
    }
    print("the same formatting without saving, for comparison", alone);

    // The helper's disk work, one save at a time.
    const std::string path = saveFilePath();
    const std::string text = formatSave(game);
    std::vector<double> disk;
    for (int i = 0; i < 200; ++i) {
        const auto t0 = Clock::now();
        const FileResult r = writeFileAtomically(path, text);
        disk.push_back(microseconds(Clock::now() - t0));
        if (!r.ok) {
            std::fprintf(stderr, "save-benchmark: %s\n", r.error.c_str());
            return 1;
        }
    }
    print("one save written to the disk, on the helper thread", disk);
    std::printf("save size: %zu bytes\n", text.size());
    deleteFile(path);
    return 0;
}
