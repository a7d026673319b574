#include "platform/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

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
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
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

}  // namespace

FileResult readSmallFile(const std::string& path, std::size_t limit, std::string& text) {
    text.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failure(path, errno);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return failure(path, EINVAL);
    }
    // One byte more than the limit tells a file that is too large.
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
    return success();
}

FileResult writeFileAtomically(const std::string& path, const std::string& text) {
    const std::string folder = folderOf(path);
    int error = 0;
    if (!makeFolders(folder, error)) return failure(folder, error);
    std::string temporary = path + ".XXXXXX";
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
        return failure(temporary, error);
    }
    if (!replaceFile(temporary, path)) {
        error = errno;
        unlink(temporary.c_str());
        return failure(path, error);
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
