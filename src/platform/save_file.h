// The few file operations of the saved game: find the data folder, read a
// small text, write a text atomically, delete. A browser host keeps the same
// three operations on its persistent storage and syncs it after each write
// and delete.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// What a file operation found; `error` empty on success.
struct FileResult {
    bool ok = false;
    bool missing = false;  // the file does not exist (read and delete)
    std::string error;
};

// The whole file if it is at most `limit` bytes.
FileResult readSmallFile(const std::string& path, std::size_t limit, std::string& text);

// Replaces the file with `text` so that a reader sees either the old or the
// new file, never a mix, even after a crash or a power cut: the text goes to a
// new temporary file beside it, is flushed and synced to the disk, then
// renamed over the file, and the folder is synced. Creates the folder (and
// its parents) when missing, readable by the user only.
FileResult writeFileAtomically(const std::string& path, const std::string& text);

// Deletes the file; a missing file is no error.
FileResult deleteFile(const std::string& path);
