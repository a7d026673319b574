#include "shell/autosave.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/save_file.h"
#include "room/game_state.h"
#include "shell/save_game.h"
#include "shell/scenes.h"

namespace {

// Off until the game's entry (or a tool) names the data folder.
std::optional<std::string> dataFolder;

struct Progress {
    std::optional<GameState> offered;  // the valid save found at start-up
    bool continueChosen = false;
    // The record's text as it is on the disk, or will be once the helper has
    // written it; a click that leaves the text unchanged writes nothing.
    std::string lastSaved;
};
Progress progress;

// Set by the first failure: the game then plays on without saving.
std::atomic<bool> savingBroken{false};

void warnOnce(const std::string& what) {
    if (savingBroken.exchange(true)) return;
    std::fprintf(stderr, "pomurin-escape: %s; playing on without saving\n", what.c_str());
}

// One thing to do to the save file; a later job replaces one not yet
// started, since each says what the file must finally hold.
struct Job {
    bool remove = false;
    std::string text;
};

void perform(const std::string& path, const Job& job) {
    const FileResult r = job.remove ? deleteFile(path) : writeFileAtomically(path, job.text);
    if (!r.ok) warnOnce("cannot save the game (" + r.error + ")");
}

#ifndef __EMSCRIPTEN__
// The helper thread that does the disk work, started by the first job.
struct Writer {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::optional<Job> pending;
    std::string path;
    bool busy = false;
    std::thread thread;
};

// Never destroyed: a thread still waiting at exit must not end the process.
Writer& writer() {
    static Writer* w = new Writer;
    return *w;
}

void writerLoop() {
    Writer& w = writer();
    std::unique_lock lock(w.mutex);
    for (;;) {
        w.wake.wait(lock, [&] { return w.pending.has_value(); });
        Job job = std::move(*w.pending);
        w.pending.reset();
        w.busy = true;
        const std::string path = w.path;
        lock.unlock();
        perform(path, job);
        lock.lock();
        w.busy = false;
        w.done.notify_all();
    }
}

void submit(const std::string& path, Job job) {
    Writer& w = writer();
    std::lock_guard lock(w.mutex);
    w.path = path;
    w.pending = std::move(job);
    if (!w.thread.joinable()) w.thread = std::thread(writerLoop);
    w.wake.notify_one();
}

void waitForWriter() {
    Writer& w = writer();
    std::unique_lock lock(w.mutex);
    w.done.wait(lock, [&] { return !w.pending && !w.busy; });
}
#else
// The browser has no helper thread here: the write is quick (the storage is
// in memory) and the host syncs it to persistent storage afterwards.
void submit(const std::string& path, Job job) { perform(path, job); }
void waitForWriter() {}
#endif

void request(Job job) {
    if (savingBroken) return;
    const std::string path = saveFilePath();
    if (path.empty()) return;
    submit(path, std::move(job));
}

void saveIfChanged() {
    std::string text = formatSave(game);
    if (text == progress.lastSaved) return;
    progress.lastSaved = text;
    request(Job{false, std::move(text)});
}

}  // namespace

void setSaveDataFolder(std::optional<std::string> folder) { dataFolder = std::move(folder); }

std::string saveFilePath() {
    if (!dataFolder || dataFolder->empty()) return {};
    return *dataFolder + "/" + InstalledName + "/save";
}

void readSaveAtStartUp() {
    progress = Progress{};
    savingBroken = false;
    const std::string path = saveFilePath();
    if (path.empty()) {
        if (dataFolder)
            warnOnce("cannot save the game (neither XDG_DATA_HOME nor HOME names a folder)");
        return;
    }
    std::string text;
    const FileResult r = readSmallFile(path, SaveTextLimit, text);
    if (r.missing) return;
    // A save that is there but cannot be read is not overwritten either.
    if (!r.ok)
        return warnOnce("the saved game cannot be read (" + r.error + "); starting a new game");
    SaveReading reading = parseSave(text);
    if (!reading.state) {
        std::fprintf(stderr, "pomurin-escape: %s is ignored: %s; starting a new game\n",
                     path.c_str(), reading.problem.c_str());
        return;
    }
    progress.offered = reading.state;
}

bool continueOffered() { return progress.offered.has_value(); }

void chooseContinue() { progress.continueChosen = continueOffered(); }

void chooseStartOver() {
    if (!continueOffered()) return;
    progress.offered.reset();
    progress.continueChosen = false;
    request(Job{true, {}});
}

void beginChosenGame() {
    if (progress.continueChosen && progress.offered) game = *progress.offered;
    progress.continueChosen = false;
    progress.lastSaved = formatSave(game);
}

void saveAfterClick() {
    if (clickEdge() == ClickEdge::Pressed) saveIfChanged();
}

void deleteSaveAtEnding() {
    progress.offered.reset();
    progress.lastSaved.clear();
    request(Job{true, {}});
}

void saveOnClose() {
    if (scenes.scene == Scene::Play) saveIfChanged();
    flushSaves();
}

void flushSaves() { waitForWriter(); }
