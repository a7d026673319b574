// The save survives a game killed at any moment: children write saves one
// after the other and are killed with SIGKILL at a random point; each time
// the next start finds the last save or the one before, never a damaged
// one, and clears what the cut write left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/save_file.h"
#include "room/game_state.h"
#include "shell/autosave.h"
#include "shell/save_game.h"

namespace {

namespace fs = std::filesystem;

// Writes saves of rising click counts, from `first` on, until killed;
// `done` is the last one whose write returned.
[[noreturn]] void writeUntilKilled(const std::string& path, std::uint32_t first,
                                   std::atomic<std::uint32_t>* done) {
    for (std::uint32_t n = first;; ++n) {
        game.clickCount = n;
        if (!writeFileAtomically(path, formatSave(game)).ok) _exit(1);
        done->store(n);
    }
}

TEST(SaveKill, AKilledWriterLeavesTheLastSaveOrTheOneBefore) {
    // In memory where there is such a folder: the writes cost no disk time,
    // so that a few hundred kills land at every point of a write in a few
    // seconds. The file operations are the same.
    std::string pattern = fs::is_directory("/dev/shm") ? "/dev/shm/escape-kill-test-XXXXXX"
                                                       : "/tmp/escape-kill-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Removed however the test ends.
    struct Cleanup {
        std::string folder;
        ~Cleanup() {
            setSaveDataFolder(std::nullopt);
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } cleanup{pattern};
    const fs::path data = fs::path(pattern) / "data";
    const std::string path = (data / "save").string();
    fs::create_directories(data);
    auto* done = static_cast<std::atomic<std::uint32_t>*>(
        mmap(nullptr, sizeof(std::atomic<std::uint32_t>), PROT_READ | PROT_WRITE,
             MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(done, MAP_FAILED);
    resetGameState();

    constexpr int Kills = 300;
    std::mt19937 random(20);
    std::uint32_t found = 0;  // the click count of the save the last start found
    int leftTemporary = 0, oneAhead = 0, writesDone = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 0; kill < Kills; ++kill) {
        done->store(found);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeUntilKilled(path, found + 1, done);
        usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed at kill " << kill;
        const std::uint32_t last = done->load();
        writesDone += static_cast<int>(last - found);
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().starts_with("save.")) ++leftTemporary;

        // The next start: nothing refused (no save.refused-1), nothing left.
        setSaveDataFolder(data.string());
        readSaveAtStartUp();
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            ASSERT_TRUE(name == "save" || name == "lock") << name << " after kill " << kill;
        }
        if (last == 0 && !fs::exists(path)) continue;  // killed before the first save
        ASSERT_TRUE(continueOffered()) << "kill " << kill;
        chooseContinue();
        beginChosenGame();
        ASSERT_TRUE(game.clickCount == last || game.clickCount == last + 1)
            << "kill " << kill << ": the save holds " << game.clickCount << ", the last written "
            << last;
        if (game.clickCount == last + 1) ++oneAhead;
        found = game.clickCount;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%d kills in %.1f s, %d saves written: every start found the last save (%d times the one "
        "being written, renamed just before the kill), %d temporary files cut short were cleared\n",
        Kills, seconds, writesDone, oneAhead, leftTemporary);
    munmap(done, sizeof(std::atomic<std::uint32_t>));
}

}  // namespace
