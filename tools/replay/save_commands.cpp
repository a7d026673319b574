/*
 * Carries out the `saving` and `savefile` script commands against the replay's state and the
 * game's save file. A `saving` command points the game's data folder at the script's folder under
 * the shots folder and deletes any save left there. `savefile` commands check, overwrite or
 * shorten that file. Failures go to the replay's output with the command's line and raise its
 * failed count. savingFolderBefore gives a restarted run the folder chosen earlier in the script.
 */
#include "save_commands.h"

#include <ostream>

#include "platform/save_file.h"
#include "shell/autosave.h"
#include "shell/save_game.h"
#include "shell/user_folders.h"

namespace {

// The script's own folder in the shots folder, laid out as the user's data
// folder is: FOLDER/pomurin-escape/save.
std::string dataFolder(const Replay& r, const Command& c) {
    return (r.shotsFolder / c.name / GameFolderName).string();
}

void fail(Replay& r, const Command& c, const std::string& what) {
    *r.out << c.line << ": savefile " << c.name << ": " << what << '\n';
    ++r.failed;
}

}  // namespace

void runSaveCommand(Replay& r, const Command& c) {
    // Pending saves are written first, so `present` sees what the game asked for and a pending
    // save cannot later overwrite what `write` or `cut` leave.
    flushSaves();
    if (c.kind == CommandKind::Saving) {
        setSaveDataFolder(dataFolder(r, c));
        const FileResult removed = deleteFile(saveFilePath());
        if (!removed.ok) fail(r, c, removed.error);
        return;
    }
    const std::string path = saveFilePath();
    // The path is empty until a `saving` command has set a data folder.
    if (path.empty()) return fail(r, c, "saving is off (no `saving FOLDER` before)");
    std::string text;
    const FileResult read = readSmallFile(path, SaveTextLimit * 4, text);
    if (c.name == "present" || c.name == "absent") {
        const bool present = read.ok;
        if (present == (c.name == "present"))
            ++r.passed;
        else
            fail(r, c, present ? "the save file exists" : "there is no save file");
        return;
    }
    if (c.name == "write") {
        text = c.value.text + "\n";
    } else if (!read.ok) {
        return fail(r, c, "there is no save file to cut");
    } else if (static_cast<std::size_t>(c.x) < text.size()) {
        text.resize(static_cast<std::size_t>(c.x));
    }
    const FileResult written = writeFileAtomically(path, text);
    if (!written.ok) fail(r, c, written.error);
}

std::optional<std::string> savingFolderBefore(const Replay& r, std::size_t first) {
    std::optional<std::string> folder;
    // A later `saving` replaces an earlier one, so the last one before `first` wins.
    for (std::size_t i = 0; i < first && i < r.commands.size(); ++i)
        if (r.commands[i].kind == CommandKind::Saving) folder = dataFolder(r, r.commands[i]);
    return folder;
}
