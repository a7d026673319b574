// Sounds: the table of Ogg Vorbis voice lines and music the game loaded,
// each checked and measured here and played by the mixer the host chose at
// start-up (driver.h).
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_volume.h"
#include "platform/vorbis_length.h"

namespace {

int soundCount = 0;                   // sounds loaded since start-up, numbered from 0
std::vector<std::string> soundPaths;  // by number
SoundObserver soundObserver;

// The mixer's number for a handle, or -1.
int soundIndex(Handle handle) {
    int index = handleIndex(HandleKind::Sound, handle);
    return index < soundCount ? index : -1;
}

Handle load(const char* path, bool streamed) {
    if (!platform.started || !path) return NoHandle;
    hostWhileLoading();
    // A file on its way is measured by the host's list until it arrives.
    std::int64_t length = hostFileOnItsWay(path) ? hostSoundOnItsWayMs(path) : vorbisLengthMs(path);
    if (length < 0 || !platform.mixer->load(soundCount, path, streamed, length)) {
        std::fprintf(stderr, "warning: %s: %s\n", path,
                     length < 0 ? "missing or not Ogg Vorbis" : "cannot be played");
        return NoHandle;
    }
    soundPaths.emplace_back(path);
    return makeHandle(HandleKind::Sound, soundCount++);
}

}  // namespace

int mixerVolume(int level) {
    if (level <= 0) return 0;
    if (level >= 255) return MixerFullVolume;
    double decibels = std::trunc(1000.0 * std::log10(level / 255.0)) / 100.0;
    return static_cast<int>(std::lround(MixerFullVolume * std::pow(10.0, decibels / 20.0)));
}

void startSounds() {
    platform.mixer = &hostOpenMixer();
    platform.mixer->setMuted(platform.muted);
}

void releaseSounds() {
    platform.mixer->close();
    platform.mixer = nullptr;
    soundCount = 0;
    soundPaths.clear();
}

Handle loadSound(const char* path, int, Handle) { return load(path, false); }

Handle loadStreamedSound(const char* path) { return load(path, true); }

void setSoundVolume(int level, Handle handle) {
    int index = soundIndex(handle);
    if (index >= 0) platform.mixer->setVolume(index, level);
}

void playSound(Handle handle, int, int) {
    int index = soundIndex(handle);
    if (index < 0) return;
    // A sound still on its way is heard once it arrives: the host brings it first.
    const char* path = soundPaths[static_cast<std::size_t>(index)].c_str();
    if (hostFileOnItsWay(path)) hostFileNeeded(path);
    if (!platform.mixer->play(index)) return;
    if (soundObserver) soundObserver(handle);
}

int isSoundPlaying(Handle handle) {
    int index = soundIndex(handle);
    if (index < 0) return -1;
    return platform.mixer->isPlaying(index) ? 1 : 0;
}

void stopSound(Handle handle) {
    int index = soundIndex(handle);
    if (index >= 0) platform.mixer->stop(index);
}

void observeStartedSounds(SoundObserver observer) { soundObserver = std::move(observer); }
