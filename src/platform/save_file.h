// The few file operations of the saved game and the settings: read a small
// text, write a text atomically, delete, keep a refused file aside, clear
// what a killed write left behind, and lock the save folder against a second
// running game. A browser host keeps the same operations on its persistent
// storage and syncs it after each write, rename and delete. Every call to the
// operating system's files is in save_file.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// What a file operation found; `error` empty on success. An error is one
// line: the file, what it is or what went wrong.
struct FileResult {
    bool ok = false;
    bool missing = false;   // the file does not exist (read and delete)
    bool notAFile = false;  // there is something else at the path (a folder, a FIFO, ...)
    bool tooLarge = false;  // a regular file larger than the reader's limit
    std::string error;
};

// The whole file if it is a regular file of at most `limit` bytes. Anything
// else is refused before a byte is read: a FIFO or a device never blocks the
// caller, a huge file is never loaded.
FileResult readSmallFile(const std::string& path, std::size_t limit, std::string& text);

// Replaces the file with `text` so that a reader sees either the old or the
// new file, never a mix, even after a crash or a power cut: the text goes to a
// new temporary file beside it (NAME.XXXXXX), is flushed and synced to the
// disk, then renamed over the file, and the folder is synced. Creates the
// folder (and its parents) when missing, readable by the user only. A path
// that is a symbolic link is written through: the link's target is replaced
// the same way, in the target's own folder, and the link stays.
FileResult writeFileAtomically(const std::string& path, const std::string& text);

// Deletes the file; a missing file is no error.
FileResult deleteFile(const std::string& path);

// Moves the file to PATH.TAG-1 so that it is kept but no longer read, after
// moving an earlier PATH.TAG-1 to PATH.TAG-2 and so on; the oldest of `keep`
// is replaced. `keptAs` is the new name.
FileResult keepFileAside(const std::string& path, const std::string& tag, int keep,
                         std::string& keptAs);

// Removes the temporary files that writes of `path` left when they were cut
// short (NAME.XXXXXX beside it, six letters or digits) and that are at least
// `minAgeSeconds` old. The number removed.
int removeStaleTemporaries(const std::string& path, int minAgeSeconds = 0);

// An advisory lock on FOLDER/lock, made with the folder if missing, held
// until the process ends (or another folder is locked). Held: this process
// owns it (asking again for the same folder answers Held); Busy: another
// running game holds it; Failed: no lock could be made (`error` says why).
enum class FolderLock { Held, Busy, Failed };
FolderLock lockFolder(const std::string& folder, std::string& error);
