// A picture of the data folder, damaged: the first byte picks which of the
// game's picture sizes it is loaded as, the rest is the file. The loader
// either refuses it with its one warning line, as a missing picture, or
// takes it; a taken picture whose data is broken draws nothing. Never a
// crash, whatever the bytes.
#include <cstdint>

#include "fuzz_loader.h"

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

// A picture decoded takes up to 2 MB until the platform starts again.
constexpr int LoadsPerStart = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startLoaderTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& as = sizes[data[0] % std::size(sizes)];
    const Handle picture = fuzz::loadDamaged(
        as.name, fuzz::text(data + 1, size - 1),
        [&as](const char* path) { return loadPicture(path, as.width, as.height); });
    if (picture != NoHandle) {
        clearScreen();
        drawImage(0, 0, picture, 0);  // decoded here, on first use
        drawImage(0, 0, picture, 0);  // and from the cache, or as nothing
        flipScreen();
    }
    fuzz::countLoad(LoadsPerStart);
    return 0;
}
