// A voice line or a music track of the data folder, damaged: the first byte
// says whether it loads as a voice (decoded now) or as music (streamed), the
// rest is the file. The loader either refuses it with its one warning line,
// as a missing sound, or takes it, and then it plays for its length. Never
// a crash, whatever the bytes.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Loaded sounds are kept until the platform shuts down: it starts again now
// and then, so that a long run keeps its memory.
constexpr int LoadsPerStart = 256;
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
    const bool music = data[0] & 1;
    const std::string path = (fuzz::scratch() / (music ? "bgm.ogg" : "voice.ogg")).string();
    fuzz::writeFile(path, fuzz::text(data + 1, size - 1));

    static fuzz::StderrCatch said;
    said.begin();
    const Handle sound = music ? loadStreamedSound(path.c_str()) : loadSound(path.c_str(), 3, -1);
    const std::string warning = said.end();
    if (sound == NoHandle) {
        FUZZ_REQUIRE(warning.starts_with("warning: " + path + ": ") && fuzz::oneLine(warning),
                     "a refused sound is said in one warning line");
        FUZZ_REQUIRE(isSoundPlaying(sound) == -1, "a refused sound is no sound");
    } else {
        FUZZ_REQUIRE(warning.empty(), "a sound taken is taken silently");
        setSoundVolume(200, sound);
        playSound(sound, 1, 1);
        FUZZ_REQUIRE(isSoundPlaying(sound) >= 0, "a sound taken is a sound");
        sleepMs(10);
        stopSound(sound);
        FUZZ_REQUIRE(isSoundPlaying(sound) == 0, "a stopped sound is silent");
    }
    if (++loads == LoadsPerStart) {
        loads = 0;
        shutdownPlatform();
        start();
    }
    return 0;
}
