#include "platform/save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include "platform/web/web_storage.h"
#endif
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

FileResult failure(const std::string& what, int error) {
    FileResult r;
    r.missing = error == ENOENT;
    r.error = what + ": " + std::strerror(error);
    return r;
}

FileResult success() {
    FileResult r;
    r.ok = true;
    return r;
}

// What stands at a path that is not a regular file, in words.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

FileResult notAFile(const std::string& path, mode_t mode) {
    FileResult r;
    r.notAFile = true;
    r.error = path + " is " + kindOf(mode) + ", not a file";
    return r;
}

// Windows takes either slash in a path, and starts one with a drive ("C:").
#ifdef _WIN32
constexpr const char* Slashes = "/\\";
bool isDrive(const std::string& part) { return part.size() == 2 && part[1] == ':'; }
#else
constexpr const char* Slashes = "/";
bool isDrive(const std::string&) { return false; }
#endif

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of(Slashes);
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkdir -p, new folders readable by the user only.
bool makeFolders(const std::string& folder, int& error) {
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && !std::strchr(Slashes, folder[at])) continue;
        const std::string part = folder.substr(0, at);
        if (isDrive(part)) continue;
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
    }
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = ENOTDIR;
        return false;
    }
    return true;
}

// The file a path finally names: symbolic links followed (a relative link
// from its own folder), a few levels deep at most. A link to nothing names
// the file it would make.
std::string finalTarget(std::string path) {
    for (int depth = 0; depth < 16; ++depth) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return path;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Puts the new file in the old one's place in one step. Windows' rename
// refuses to replace a file; MoveFileEx replaces it, and returns only once
// the move is on the disk.
bool replaceFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = GetLastError();
    errno = error == ERROR_FILE_NOT_FOUND ? ENOENT : error == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
#else
    return rename(from.c_str(), to.c_str()) == 0;
#endif
}

// Makes a rename or a delete in the folder itself durable; in the browser,
// copies the folder to the page's persistent storage.
void syncFolder(const std::string& folder) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    persistSaveStorage();
#else
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#endif
}

// NAME.XXXXXX as mkstemp makes it for a file called NAME.
bool isTemporaryOf(const std::string& entry, const std::string& name) {
    if (entry.size() != name.size() + 7 || !entry.starts_with(name) || entry[name.size()] != '.')
        return false;
    return std::all_of(entry.end() - 6, entry.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

FileResult readSmallFile(const std::string& path, std::size_t limit, std::string& text) {
    text.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return failure(path, errno);
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const int error = errno;
        close(fd);
        return failure(path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return notAFile(path, st.st_mode);
    }
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        close(fd);
        FileResult r;
        r.tooLarge = true;
        r.error = path + " is " + std::to_string(st.st_size) + " bytes, more than the " +
                  std::to_string(limit) + " it may hold";
        return r;
    }
    // A file that grows while it is read is still read one byte past the
    // limit at most.
    char buffer[512];
    while (text.size() <= limit) {
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, limit + 1 - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            close(fd);
            return failure(path, error);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    if (text.size() > limit) {
        FileResult r;
        r.tooLarge = true;
        r.error = path + " is larger than the " + std::to_string(limit) + " bytes it may hold";
        return r;
    }
    return success();
}

FileResult writeFileAtomically(const std::string& path, const std::string& text) {
    const std::string target = finalTarget(path);
    const std::string folder = folderOf(target);
    int error = 0;
    if (!makeFolders(folder, error)) return failure(folder, error);
    struct stat st {};
    if (lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return notAFile(target, st.st_mode);
    std::string temporary = target + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return failure(folder, errno);
    bool written = writeAll(fd, text);
    error = errno;
    if (written && fsync(fd) != 0) {
        written = false;
        error = errno;
    }
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        return failure(target, error ? error : EIO);
    }
    if (!replaceFile(temporary, target)) {
        error = errno;
        unlink(temporary.c_str());
        return failure(target, error);
    }
    syncFolder(folder);
    return success();
}

FileResult deleteFile(const std::string& path) {
    if (unlink(path.c_str()) != 0) {
        FileResult r = failure(path, errno);
        if (r.missing) r.ok = true;
        return r;
    }
    syncFolder(folderOf(path));
    return success();
}

FileResult keepFileAside(const std::string& path, const std::string& tag, int keep,
                         std::string& keptAs) {
    auto numbered = [&](int n) { return path + "." + tag + "-" + std::to_string(n); };
    // The oldest kept file is replaced by the one before it (on Windows too,
    // where a plain rename would refuse once all of them exist).
    for (int n = keep - 1; n >= 1; --n) {
        if (!replaceFile(numbered(n), numbered(n + 1)) && errno != ENOENT)
            return failure(numbered(n), errno);
    }
    keptAs = numbered(1);
    if (!replaceFile(path, keptAs)) return failure(path, errno);
    syncFolder(folderOf(path));
    return success();
}

int removeStaleTemporaries(const std::string& path, int minAgeSeconds) {
    const std::string folder = folderOf(path);
    const std::string name = nameOf(path);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, name)) continue;
        const std::string file = folder + "/" + entry->d_name;
        struct stat st {};
        if (lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // With no minimum age every one goes, whatever its time says: a
        // file's time may run a moment ahead of the clock read here.
        if (minAgeSeconds > 0 && now - st.st_mtime < minAgeSeconds) continue;
        if (unlink(file.c_str()) == 0) ++removed;
    }
    closedir(dir);
    if (removed > 0) syncFolder(folder);
    return removed;
}

FolderLock lockFolder(const std::string& folder, std::string& error) {
#ifdef __EMSCRIPTEN__
    // The page holds the browser's lock (one tab plays on the save at a time).
    (void)folder;
    (void)error;
    return FolderLock::Held;
#else
    // The one lock of this process, kept open to its end: the lock goes
    // with the process, however it ends.
    static std::string heldFolder;
    static int heldFd = -1;
    if (heldFd >= 0 && heldFolder == folder) return FolderLock::Held;
    if (heldFd >= 0) close(heldFd);
    heldFd = -1;
    heldFolder.clear();
    int made = 0;
    if (!makeFolders(folder, made)) {
        error = failure(folder, made).error;
        return FolderLock::Failed;
    }
    const std::string path = folder + "/lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = failure(path, errno).error;
        return FolderLock::Failed;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int failed = errno;
        close(fd);
        if (failed == EWOULDBLOCK) return FolderLock::Busy;
        error = failure(path, failed).error;
        return FolderLock::Failed;
    }
    heldFd = fd;
    heldFolder = folder;
    return FolderLock::Held;
#endif
}
