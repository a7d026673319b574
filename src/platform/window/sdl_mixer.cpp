// The mixer of the window host: SDL_mixer on the machine's sound device.
// Voice lines are decoded into memory at load and play on mixer channels;
// music is streamed from its file as SDL_mixer's one music stream.
#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "platform/driver.h"
#include "platform/sound_volume.h"

namespace {

constexpr int MixerChannels = 16;
static_assert(MIX_MAX_VOLUME == MixerFullVolume);

struct DeviceSound {
    int volume;        // SDL_mixer's 0..128
    Mix_Chunk* chunk;  // decoded sounds
    Mix_Music* music;  // streamed sounds
    int channel;       // the mixer channel a decoded sound last started on
};

std::vector<DeviceSound> sounds;
int playingMusic = -1;  // index of the streamed sound the device is playing

bool devicePlaying(const DeviceSound& sound, int index) {
    if (sound.music) return playingMusic == index && Mix_PlayingMusic();
    return sound.channel >= 0 && Mix_Playing(sound.channel) &&
           Mix_GetChunk(sound.channel) == sound.chunk;
}

bool load(int, const char* path, bool streamed, std::int64_t) {
    DeviceSound sound{MIX_MAX_VOLUME, nullptr, nullptr, -1};
    if (streamed) {
        sound.music = Mix_LoadMUS(path);
        if (!sound.music) return false;
    } else {
        sound.chunk = Mix_LoadWAV(path);
        if (!sound.chunk) return false;
    }
    sounds.push_back(sound);
    return true;
}

void setVolume(int index, int level) {
    DeviceSound& sound = sounds[static_cast<std::size_t>(index)];
    sound.volume = mixerVolume(level);
    if (sound.chunk) Mix_VolumeChunk(sound.chunk, sound.volume);
    if (sound.music && playingMusic == index) Mix_VolumeMusic(sound.volume);
}

bool play(int index) {
    DeviceSound& sound = sounds[static_cast<std::size_t>(index)];
    if (sound.music) {
        // SDL_mixer streams one music at a time: starting one ends the other.
        Mix_VolumeMusic(sound.volume);
        if (Mix_PlayMusic(sound.music, 0) != 0) return false;
        playingMusic = index;
        return true;
    }
    // Started again while it plays: it restarts on its own channel rather
    // than sounding twice.
    int channel = devicePlaying(sound, index) ? sound.channel : -1;
    channel = Mix_PlayChannel(channel, sound.chunk, 0);
    if (channel < 0) return false;
    sound.channel = channel;
    return true;
}

bool isPlaying(int index) { return devicePlaying(sounds[static_cast<std::size_t>(index)], index); }

void stop(int index) {
    const DeviceSound& sound = sounds[static_cast<std::size_t>(index)];
    if (!devicePlaying(sound, index)) return;
    if (sound.music) {
        Mix_HaltMusic();
        playingMusic = -1;
    } else {
        Mix_HaltChannel(sound.channel);
    }
}

void close() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (DeviceSound& sound : sounds) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
        if (sound.music) Mix_FreeMusic(sound.music);
    }
    sounds.clear();
    playingMusic = -1;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const Mixer deviceMixer{load, setVolume, play, isPlaying, stop, close};

}  // namespace

const Mixer& hostOpenMixer() {
    // No sound device is no failure: the game then goes on silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return virtualMixer;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return virtualMixer;
    }
    Mix_AllocateChannels(MixerChannels);
    return deviceMixer;
}
