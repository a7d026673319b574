#include "shell/autosave.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <semaphore>
#include <thread>
#include <utility>

#include "platform/save_file.h"
#include "room/frame_input.h"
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
    std::string path;
    bool remove = false;
    std::string text;
};

void perform(const Job& job) {
    const FileResult r =
        job.remove ? deleteFile(job.path) : writeFileAtomically(job.path, job.text);
    if (!r.ok) warnOnce("cannot save the game (" + r.error + ")");
}

#ifndef __EMSCRIPTEN__
// The helper thread that does the disk work, started while the game loads. The
// pass hands a job over without a lock: it swaps the job into the mailbox and
// counts the semaphore up, so a helper descheduled in the middle of its work
// never holds a pass up.
struct Writer {
    std::atomic<Job*> mailbox{nullptr};
    std::atomic<bool> busy{false};  // set before the mailbox is emptied
    std::counting_semaphore<> wake{0};
    std::thread thread;
};

// Never destroyed: a thread still waiting at exit must not end the process.
Writer& writer() {
    static Writer* w = new Writer;
    return *w;
}

void writerLoop() {
    Writer& w = writer();
    for (;;) {
        w.wake.acquire();
        w.busy = true;
        if (std::unique_ptr<Job> job{w.mailbox.exchange(nullptr)}) perform(*job);
        w.busy = false;
    }
}

// Started at start-up (or by the first job), so that no pass pays for it.
void startWriter() {
    Writer& w = writer();
    if (!w.thread.joinable()) w.thread = std::thread(writerLoop);
}

void submit(Job job) {
    Writer& w = writer();
    startWriter();
    delete w.mailbox.exchange(new Job(std::move(job)));
    w.wake.release();
}

// Until the mailbox is empty and the helper idle; only the close and the
// tools wait here.
void waitForWriter() {
    Writer& w = writer();
    while (w.mailbox.load() != nullptr || w.busy.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
#else
// The browser has no helper thread here: the write is quick (the storage is
// in memory) and the host syncs it to persistent storage afterwards.
void startWriter() {}
void submit(Job job) { perform(job); }
void waitForWriter() {}
#endif

void request(bool remove, std::string text = {}) {
    if (savingBroken) return;
    std::string path = saveFilePath();
    if (path.empty()) return;
    submit(Job{std::move(path), remove, std::move(text)});
}

void saveIfChanged() {
    std::string text = formatSave(game);
    if (text == progress.lastSaved) return;
    progress.lastSaved = text;
    request(false, std::move(text));
}

}  // namespace

void setSaveDataFolder(std::optional<std::string> folder) { dataFolder = std::move(folder); }

std::string saveFilePath() {
    if (!dataFolder || dataFolder->empty()) return {};
    return *dataFolder + "/save";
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
    startWriter();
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
    request(true);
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
    request(true);
}

void saveOnClose() {
    if (scenes.scene == Scene::Play) saveIfChanged();
    flushSaves();
}

void flushSaves() { waitForWriter(); }
