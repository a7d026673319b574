// What the fuzz targets share: how a broken promise ends the run (so that
// libFuzzer keeps the input), a scratch folder in memory, and stderr caught
// while a loader speaks, to hold it to the one warning line it promises.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "room/game_fields.h"

// Ends the run with the promise that broke; libFuzzer saves the input.
#define FUZZ_REQUIRE(condition, promise)                                                       \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "broken promise: %s (%s:%d)\n", promise, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

namespace fuzz {

// Two game records alike in every field of the save (padding aside).
inline bool sameRecord(const GameState& a, const GameState& b) {
    bool same = true;
    forEachGameField([&](const auto& field) {
        for (std::size_t i = 0; i < valueCount(field); ++i)
            same = same && fieldValue(a, field, i) == fieldValue(b, field, i);
    });
    return same;
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own, in memory where the system has it.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("escape-fuzz." + std::to_string(getpid()));
        std::filesystem::remove_all(made, ec);
        std::filesystem::create_directories(made);
        std::atexit([] { std::filesystem::remove_all(scratch()); });
        return made;
    }();
    return folder;
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_REQUIRE(file, "the scratch folder takes a file");
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

inline std::string readFile(const std::filesystem::path& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

// What is written to stderr between begin and end.
class StderrCatch {
public:
    void begin() {
        std::fflush(stderr);
        if (memory < 0) memory = memfd_create("stderr", 0);
        saved = dup(2);
        ftruncate(memory, 0);
        lseek(memory, 0, SEEK_SET);
        dup2(memory, 2);
    }
    std::string end() {
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        std::string caught;
        lseek(memory, 0, SEEK_SET);
        char buffer[4096];
        for (ssize_t n; (n = read(memory, buffer, sizeof buffer)) > 0;)
            caught.append(buffer, static_cast<std::size_t>(n));
        return caught;
    }

private:
    int memory = -1;
    int saved = -1;
};

// One line, ending in a line break, with no other control character: what a
// warning on stderr must be, whatever bytes the file held.
inline bool oneLine(std::string_view line) {
    if (line.empty() || line.back() != '\n') return false;
    line.remove_suffix(1);
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace fuzz
