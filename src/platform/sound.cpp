// Sounds: the table of Ogg Vorbis voice lines and music the game loaded,
// each checked and measured here and played by the mixer the host chose at
// start-up (driver.h).
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_volume.h"

namespace {

int soundCount = 0;  // sounds loaded since start-up, numbered from 0
SoundObserver soundObserver;

// The length of an Ogg Vorbis file from its stream headers, rounded up to a
// whole millisecond; -1 if the file is not Ogg Vorbis.
std::int64_t vorbisLengthMs(const char* path) {
    OggVorbis_File file;
    if (ov_fopen(path, &file) != 0) return -1;
    std::int64_t length = -1;
    ogg_int64_t frames = ov_pcm_total(&file, -1);
    vorbis_info* info = ov_info(&file, -1);
    if (frames >= 0 && info && info->rate > 0) {
        length = (frames * 1000 + info->rate - 1) / info->rate;
    }
    ov_clear(&file);
    return length;
}

// The mixer's number for a handle, or -1.
int soundIndex(Handle handle) {
    int index = handleIndex(HandleKind::Sound, handle);
    return index < soundCount ? index : -1;
}

Handle load(const char* path, bool streamed) {
    if (!platform.started || !path) return NoHandle;
    hostWhileLoading();
    std::int64_t length = vorbisLengthMs(path);
    if (length < 0 || !platform.mixer->load(soundCount, path, streamed, length)) {
        std::fprintf(stderr, "warning: %s: %s\n", path,
                     length < 0 ? "missing or not Ogg Vorbis" : "cannot be played");
        return NoHandle;
    }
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
}

Handle loadSound(const char* path, int, Handle) { return load(path, false); }

Handle loadStreamedSound(const char* path) { return load(path, true); }

void setSoundVolume(int level, Handle handle) {
    int index = soundIndex(handle);
    if (index >= 0) platform.mixer->setVolume(index, level);
}

void playSound(Handle handle, int, int) {
    int index = soundIndex(handle);
    if (index < 0 || !platform.mixer->play(index)) return;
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
