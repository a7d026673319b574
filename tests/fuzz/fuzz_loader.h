// What the picture and sound targets share: a damaged file of the data
// folder, loaded on the headless platform, held to the loaders' promise
// about what they say (a file refused: one warning line naming it, as for a
// missing file; a file taken: nothing). Loaded files are kept until the
// platform shuts down, so it starts again now and then and a long run keeps
// its memory.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace fuzz {

inline void startPlatform() {
    setGraphicsMode(800, 600, 32, 60);
    FUZZ_REQUIRE(initPlatform() == 0, "the headless platform starts");
}

// For LLVMFuzzerInitialize.
inline void startLoaderTarget() {
    selectHeadlessHost({});
    startPlatform();
    std::atexit(shutdownPlatform);
}

// Writes `bytes` as the scratch file `name` and loads it with `load(path)`;
// the handle, or NoHandle for a file refused.
template <class Load>
Handle loadDamaged(const char* name, std::string_view bytes, Load load) {
    const std::string path = (scratch() / name).string();
    writeFile(path, bytes);
    static StderrCatch said;
    said.begin();
    const Handle handle = load(path.c_str());
    const std::string warning = said.end();
    if (handle == NoHandle) {
        FUZZ_REQUIRE(warning.starts_with("warning: " + path + ": ") && oneLine(warning),
                     "a refused file is said in one warning line");
    } else {
        FUZZ_REQUIRE(warning.empty(), "a file taken is taken silently");
    }
    return handle;
}

// Counts a load; after every `loadsPerStart` the platform starts again.
inline void countLoad(int loadsPerStart) {
    static int loads = 0;
    if (++loads < loadsPerStart) return;
    loads = 0;
    shutdownPlatform();
    startPlatform();
}

}  // namespace fuzz
