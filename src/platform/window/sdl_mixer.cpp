// The mixer of the window host: SDL_mixer on the machine's sound device
// (opened as platform/mixer_device.h has it). Voice lines are kept as their
// files' bytes and decoded when they start (a few ms), the lines decoded last
// kept in a small cache, and play on mixer channels; music is streamed from
// its file as SDL_mixer's one music stream.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/driver.h"
#include "platform/mixer_device.h"
#include "platform/sound_volume.h"

namespace {

// Decoded voice lines kept at once, in bytes (about 45 s of the device's
// 16-bit stereo at 44.1 kHz); lines not playing are dropped, oldest first.
constexpr std::size_t DecodedBudget = 8u << 20;

struct DeviceSound {
    int volume;                      // SDL_mixer's 0..128
    std::vector<std::uint8_t> file;  // decoded sounds: the Ogg Vorbis file
    Mix_Chunk* chunk;                // ...decoded, while in the cache
    Mix_Music* music;                // streamed sounds
    int channel;                     // the mixer channel a decoded sound last started on
    std::uint64_t lastStart;         // the start count when it last started
};

std::vector<DeviceSound> sounds;
int playingMusic = -1;  // index of the streamed sound the device is playing
std::size_t decodedBytes = 0;
std::uint64_t startCount = 0;

bool devicePlaying(const DeviceSound& sound, int index) {
    if (sound.music) return playingMusic == index && Mix_PlayingMusic();
    return chunkPlaying(sound.chunk, sound.channel);
}

void forget(DeviceSound& sound) {
    decodedBytes -= sound.chunk->alen;
    Mix_FreeChunk(sound.chunk);
    sound.chunk = nullptr;
}

// Decodes sound `index` if it is not in the cache, first dropping decoded
// lines that are not playing until the new one fits.
bool decode(int index) {
    DeviceSound& sound = sounds[static_cast<std::size_t>(index)];
    if (sound.chunk) return true;
    SDL_RWops* source = SDL_RWFromConstMem(sound.file.data(), static_cast<int>(sound.file.size()));
    sound.chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!sound.chunk) return false;
    decodedBytes += sound.chunk->alen;
    Mix_VolumeChunk(sound.chunk, sound.volume);
    while (decodedBytes > DecodedBudget) {
        DeviceSound* oldest = nullptr;
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            DeviceSound& other = sounds[i];
            if (!other.chunk || &other == &sound || devicePlaying(other, static_cast<int>(i)))
                continue;
            if (!oldest || other.lastStart < oldest->lastStart) oldest = &other;
        }
        if (!oldest) break;
        forget(*oldest);
    }
    return true;
}

bool load(int, const char* path, bool streamed, std::int64_t) {
    DeviceSound sound{MIX_MAX_VOLUME, {}, nullptr, nullptr, -1, 0};
    if (streamed) {
        sound.music = Mix_LoadMUS(path);
        if (!sound.music) return false;
    } else {
        std::ifstream file(path, std::ios::binary);
        sound.file.assign(std::istreambuf_iterator<char>(file), {});
        if (!file || sound.file.empty()) return false;
    }
    sounds.push_back(std::move(sound));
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
    if (!decode(index)) return false;
    sound.lastStart = ++startCount;
    return startChunk(sound.chunk, sound.channel);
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
    haltMixerDevice();
    for (DeviceSound& sound : sounds) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
        if (sound.music) Mix_FreeMusic(sound.music);
    }
    sounds.clear();
    playingMusic = -1;
    decodedBytes = 0;
    startCount = 0;
    closeMixerDevice();
}

const Mixer deviceMixer{load, setVolume, play, isPlaying, stop, muteMixerDevice, close};

}  // namespace

const Mixer& hostOpenMixer() {
    // No sound device is no failure: the game then goes on silent.
    return openMixerDevice(MIX_DEFAULT_FORMAT) ? deviceMixer : virtualMixer;
}
