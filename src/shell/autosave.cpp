#include "shell/autosave.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/save_file.h"
#include "room/frame_input.h"
#include "room/game_state.h"
#include "shell/save_game.h"
#include "shell/scenes.h"

namespace {

// How many refused saves are kept aside (save.refused-1 the newest).
constexpr int KeptRefusedSaves = 3;

// Off until the game's entry (or a tool) names the data folder.
std::optional<std::string> dataFolder;

// One thing to do to the save file; a later job replaces one not yet
// started, since each says what the file must finally hold.
struct Job {
    std::string path;
    bool remove = false;
    std::string text;
};

struct Progress {
    std::optional<GameState> offered;  // the valid save found at start-up
    bool continueChosen = false;
    // The record's text as it is on the disk, or will be once the helper has
    // written it; a click that leaves the text unchanged writes nothing.
    std::string lastSaved;
    // The last job handed to the helper, done again while saves fail.
    std::optional<Job> lastJob;
    // Why nothing is written in this run (another game holds the save
    // folder, something that is not a save stands at its place); empty while
    // the game saves.
    std::string savingOff;
    bool anotherGameRunning = false;
};
Progress progress;

// Set by the helper when a write fails, cleared when one succeeds: while it
// is set, the next click and the close write again.
std::atomic<bool> failing{false};

void say(const std::string& what) { std::fprintf(stderr, "pomurin-escape: %s\n", what.c_str()); }

// Saving stops for the rest of the run, said once.
void turnSavingOff(const std::string& why) {
    if (!progress.savingOff.empty()) return;
    progress.savingOff = why;
    say(why);
}

void perform(const Job& job) {
    const FileResult r =
        job.remove ? deleteFile(job.path) : writeFileAtomically(job.path, job.text);
    // One line when saves start failing and one when they work again.
    if (!r.ok && !failing.exchange(true))
        say("cannot save the game (" + r.error + "); trying again at the next click");
    if (r.ok && failing.exchange(false)) say("the game is saved again in " + job.path);
}

#ifndef __EMSCRIPTEN__
// The helper thread that does the disk work, started while the game loads. The
// pass hands a job over by swapping it into the mailbox; the lock is held only
// for that swap and for the helper's look at the mailbox, never while a save
// is written, so a slow disk never holds a pass up. (A mutex and a condition
// variable rather than a semaphore: the Windows build's semaphore could miss
// a wake-up and leave the last save unwritten.)
struct Writer {
    std::mutex lock;
    std::condition_variable wake;
    std::atomic<Job*> mailbox{nullptr};
    std::atomic<bool> busy{false};  // set before the mailbox is emptied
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
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> held(w.lock);
            w.wake.wait(held, [&w] { return w.mailbox.load() != nullptr; });
            w.busy = true;
            job.reset(w.mailbox.exchange(nullptr));
        }
        perform(*job);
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
    Job* replaced = nullptr;
    {
        std::lock_guard<std::mutex> held(w.lock);
        replaced = w.mailbox.exchange(new Job(std::move(job)));
    }
    w.wake.notify_one();
    delete replaced;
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

void submitLast() {
    if (progress.lastJob) submit(*progress.lastJob);
}

void request(bool remove, std::string text = {}) {
    if (!progress.savingOff.empty()) return;
    std::string path = saveFilePath();
    if (path.empty()) return;
    progress.lastJob = Job{std::move(path), remove, std::move(text)};
    submitLast();
}

void saveIfChanged() {
    std::string text = formatSave(game);
    if (text != progress.lastSaved) {
        progress.lastSaved = text;
        request(false, std::move(text));
    } else if (failing) {
        submitLast();
    }
}

// The save could not be used: it is moved aside, never overwritten, and
// the game starts new.
void refuseSave(const std::string& path, const std::string& why, bool folderHeld) {
    if (!folderHeld) return say(why + "; starting a new game");
    std::string keptAs;
    const FileResult aside = keepFileAside(path, "refused", KeptRefusedSaves, keptAs);
    if (aside.ok) return say(why + "; kept as " + keptAs + "; starting a new game");
    turnSavingOff(why + "; it cannot be moved aside (" + aside.error +
                  "), so the game plays without saving to keep it");
}

}  // namespace

void setSaveDataFolder(std::optional<std::string> folder) { dataFolder = std::move(folder); }

std::string saveFilePath() {
    if (!dataFolder || dataFolder->empty()) return {};
    return *dataFolder + "/save";
}

void readSaveAtStartUp() {
    progress = Progress{};
    failing = false;
    const std::string path = saveFilePath();
    if (path.empty()) {
        if (dataFolder)
            turnSavingOff(
                "cannot save the game (neither XDG_DATA_HOME nor HOME names a folder); "
                "playing without saving");
        return;
    }
    // One game at a time writes the save; a second one plays on without
    // saving. Only the holder clears and moves files in the folder. A lock
    // that cannot be made at all (a full or read-only disk) does not stop
    // saving: the writes say what is wrong, and are tried again.
    std::string lockError;
    const FolderLock lock = lockFolder(*dataFolder, lockError);
    if (lock == FolderLock::Busy) {
        progress.anotherGameRunning = true;
        turnSavingOff("another running game keeps its save in " + *dataFolder +
                      "; this one plays without saving");
    }
    const bool held = lock == FolderLock::Held;
    if (held) removeStaleTemporaries(path);
    startWriter();
    std::string text;
    const FileResult r = readSmallFile(path, SaveTextLimit, text);
    if (r.missing) return;
    if (r.tooLarge) return refuseSave(path, r.error + ", so it is no save of this game", held);
    // Something else at the save's place, or a save that cannot be read,
    // is left as it is.
    if (r.notAFile)
        return turnSavingOff(r.error + "; it is left as it is and the game plays without saving");
    if (!r.ok)
        return turnSavingOff("the saved game cannot be read (" + r.error +
                             "); it is left as it is and the game plays without saving");
    SaveReading reading = parseSave(text);
    if (!reading.state) return refuseSave(path, path + " is not used: " + reading.problem, held);
    progress.offered = reading.state;
}

bool continueOffered() { return progress.offered.has_value(); }

void chooseContinue() { progress.continueChosen = continueOffered(); }

// The old save stays on the disk until the new game's first save replaces
// it: a player who chose this by mistake closes the game before playing and
// is offered the old game again.
void chooseStartOver() {
    progress.offered.reset();
    progress.continueChosen = false;
}

bool anotherGameHoldsTheSave() { return progress.anotherGameRunning; }

void beginChosenGame() {
    if (progress.continueChosen && progress.offered) game = *progress.offered;
    progress.continueChosen = false;
    progress.lastSaved = formatSave(game);
}

void saveAfterClick() {
    if (clickEdge() == ClickEdge::Pressed) saveIfChanged();
}

void saveAfterKey() { saveIfChanged(); }

void deleteSaveAtEnding() {
    progress.offered.reset();
    progress.lastSaved.clear();
    request(true);
}

void saveOnClose() {
    flushSaves();  // so that a failure of the last write is known
    if (scenes.scene == Scene::Play)
        saveIfChanged();
    else if (failing)
        submitLast();
    flushSaves();
    if (failing)
        say("the game closes with its last moves unsaved; the save holds an earlier moment");
}

void flushSaves() { waitForWriter(); }
