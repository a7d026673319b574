// Sounds: Ogg Vorbis voice lines and music. With a sound device SDL_mixer
// plays them; without one (and always on the headless host) a sound "plays"
// for its length on the host's clock, so that the game's speech keeps the
// same timing whether or not it is heard.
#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/host_state.h"
#include "platform/platform.h"
#include "platform/sound_volume.h"

namespace {

// Files above this size are music: streamed while they play instead of
// decoded into memory at load.
constexpr std::uintmax_t LongSoundBytes = 256 * 1024;
constexpr int MixerChannels = 16;

struct Sound {
    bool isLong;
    std::int64_t lengthMs;
    int volume;        // SDL_mixer's 0..128
    Mix_Chunk* chunk;  // short sounds, with a sound device
    Mix_Music* music;  // long sounds, with a sound device
    int channel;       // the mixer channel a short sound last started on
    bool started;      // without a sound device: started and not stopped
    std::int64_t startedAtMs;
};

std::vector<Sound> sounds;
int playingMusic = -1;  // index of the long sound the device is streaming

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

Sound* soundOf(Handle handle) {
    int index = handleIndex(HandleKind::Sound, handle);
    if (index < 0 || index >= static_cast<int>(sounds.size())) return nullptr;
    return &sounds[static_cast<std::size_t>(index)];
}

bool devicePlaying(const Sound& sound, int index) {
    if (sound.isLong) return playingMusic == index && Mix_PlayingMusic();
    return sound.channel >= 0 && Mix_Playing(sound.channel) &&
           Mix_GetChunk(sound.channel) == sound.chunk;
}

}  // namespace

int mixerVolume(int level) {
    if (level <= 0) return 0;
    if (level >= 255) return MIX_MAX_VOLUME;
    double decibels = std::trunc(1000.0 * std::log10(level / 255.0)) / 100.0;
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, decibels / 20.0)));
}

void startSounds() {
    host.audioOpen = false;
    if (host.headless) return;
    // No sound device is no failure: the game then goes on silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(MixerChannels);
    host.audioOpen = true;
}

void releaseSounds() {
    if (host.audioOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (Sound& sound : sounds) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
        if (sound.music) Mix_FreeMusic(sound.music);
    }
    sounds.clear();
    playingMusic = -1;
    if (host.audioOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        host.audioOpen = false;
    }
}

Handle loadSound(const char* path, int, Handle) {
    if (!host.started || !path) return NoHandle;
    std::error_code error;
    std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error) return NoHandle;
    std::int64_t length = vorbisLengthMs(path);
    if (length < 0) return NoHandle;
    Sound sound{bytes > LongSoundBytes, length, MIX_MAX_VOLUME, nullptr, nullptr, -1, false, 0};
    if (host.audioOpen) {
        if (sound.isLong) {
            sound.music = Mix_LoadMUS(path);
            if (!sound.music) return NoHandle;
        } else {
            sound.chunk = Mix_LoadWAV(path);
            if (!sound.chunk) return NoHandle;
        }
    }
    sounds.push_back(sound);
    return makeHandle(HandleKind::Sound, static_cast<int>(sounds.size()) - 1);
}

void setSoundVolume(int level, Handle handle) {
    Sound* sound = soundOf(handle);
    if (!sound) return;
    sound->volume = mixerVolume(level);
    if (!host.audioOpen) return;
    if (sound->chunk) Mix_VolumeChunk(sound->chunk, sound->volume);
    if (sound->isLong && playingMusic == handleIndex(HandleKind::Sound, handle)) {
        Mix_VolumeMusic(sound->volume);
    }
}

void playSound(Handle handle, int, int) {
    Sound* sound = soundOf(handle);
    if (!sound) return;
    int index = handleIndex(HandleKind::Sound, handle);
    if (host.audioOpen) {
        if (sound->isLong) {
            // One long sound at a time: starting one ends the other.
            Mix_VolumeMusic(sound->volume);
            if (Mix_PlayMusic(sound->music, 0) != 0) return;
            playingMusic = index;
        } else {
            // Started again while it plays: it restarts on its own channel
            // rather than sounding twice.
            int channel = devicePlaying(*sound, index) ? sound->channel : -1;
            channel = Mix_PlayChannel(channel, sound->chunk, 0);
            if (channel < 0) return;
            sound->channel = channel;
        }
    } else {
        if (sound->isLong) {
            for (Sound& other : sounds) {
                if (other.isLong) other.started = false;
            }
        }
        sound->started = true;
        sound->startedAtMs = soundClockMs();
    }
    if (host.soundObserver) host.soundObserver(handle);
}

int isSoundPlaying(Handle handle) {
    Sound* sound = soundOf(handle);
    if (!sound) return -1;
    if (host.audioOpen)
        return devicePlaying(*sound, handleIndex(HandleKind::Sound, handle)) ? 1 : 0;
    return sound->started && soundClockMs() < sound->startedAtMs + sound->lengthMs ? 1 : 0;
}

void stopSound(Handle handle) {
    Sound* sound = soundOf(handle);
    if (!sound) return;
    int index = handleIndex(HandleKind::Sound, handle);
    sound->started = false;
    if (!host.audioOpen || !devicePlaying(*sound, index)) return;
    if (sound->isLong) {
        Mix_HaltMusic();
        playingMusic = -1;
    } else {
        Mix_HaltChannel(sound->channel);
    }
}
