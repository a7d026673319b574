// A voice line or a music track of the data folder, damaged: the first byte
// says whether it loads as a voice (decoded now) or as music (streamed), the
// rest is the file. The loader either refuses it with its one warning line,
// as a missing sound, or takes it, and then it plays for its length. Never
// a crash, whatever the bytes.
#include <cstdint>

#include "fuzz_loader.h"

namespace {

constexpr int LoadsPerStart = 256;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startLoaderTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool music = data[0] & 1;
    const Handle sound = fuzz::loadDamaged(
        music ? "bgm.ogg" : "voice.ogg", fuzz::text(data + 1, size - 1), [music](const char* path) {
            return music ? loadStreamedSound(path) : loadSound(path, 3, -1);
        });
    if (sound == NoHandle) {
        FUZZ_REQUIRE(isSoundPlaying(sound) == -1, "a refused sound is no sound");
    } else {
        setSoundVolume(200, sound);
        playSound(sound, 1, 1);
        FUZZ_REQUIRE(isSoundPlaying(sound) >= 0, "a sound taken is a sound");
        sleepMs(10);
        stopSound(sound);
        FUZZ_REQUIRE(isSoundPlaying(sound) == 0, "a stopped sound is silent");
    }
    fuzz::countLoad(LoadsPerStart);
    return 0;
}
