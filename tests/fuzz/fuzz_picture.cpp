// A picture of the data folder, damaged: the first byte picks which of the
// game's picture sizes it is loaded as, the rest is the file. The loader
// either refuses it with its one warning line, as a missing picture, or
// takes it; a taken picture whose data is broken draws nothing. Never a
// crash, whatever the bytes.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// The sizes the game loads its pictures at (shell/assets.cpp): views,
// close-ups, icons, the title and the ending.
constexpr struct {
    int width, height;
    const char* name;
} sizes[] = {{800, 400, "view.jpg"},
             {400, 400, "item.png"},
             {100, 100, "icon.png"},
             {800, 600, "title.png"}};

// Loaded pictures are kept until the platform shuts down: it starts again
// now and then, so that a long run keeps its memory.
constexpr int LoadsPerStart = 64;
int loads = 0;

void start() {
    setGraphicsMode(800, 600, 32, 60);
    FUZZ_REQUIRE(initPlatform() == 0, "the headless platform starts");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    selectHeadlessHost({});
    start();
    std::atexit(shutdownPlatform);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& as = sizes[data[0] % std::size(sizes)];
    const std::string path = (fuzz::scratch() / as.name).string();
    fuzz::writeFile(path, fuzz::text(data + 1, size - 1));

    static fuzz::StderrCatch said;
    said.begin();
    const Handle picture = loadPicture(path.c_str(), as.width, as.height);
    const std::string warning = said.end();
    if (picture == NoHandle) {
        FUZZ_REQUIRE(warning.starts_with("warning: " + path + ": ") && fuzz::oneLine(warning),
                     "a refused picture is said in one warning line");
    } else {
        FUZZ_REQUIRE(warning.empty(), "a picture taken is taken silently");
        clearScreen();
        drawImage(0, 0, picture, 0);  // decoded here, on first use
        drawImage(0, 0, picture, 0);  // and from the cache, or as nothing
        flipScreen();
    }
    if (++loads == LoadsPerStart) {
        loads = 0;
        shutdownPlatform();
        start();
    }
    return 0;
}
