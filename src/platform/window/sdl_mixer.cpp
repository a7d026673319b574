// The mixer of the window host: SDL_mixer on the machine's sound device.
// Voice lines are kept as their files' bytes and decoded when they start
// (a few ms), the lines decoded last kept in a small cache, and play on mixer
// channels; music is streamed from its file as SDL_mixer's one music stream.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/driver.h"
#include "platform/sound_volume.h"

namespace {

constexpr int MixerChannels = 16;
static_assert(MIX_MAX_VOLUME == MixerFullVolume);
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
// Mute silences the device's output after mixing, so every sound keeps its
// level and goes on playing (and ending) as if heard. Read by the audio
// thread.
std::atomic<bool> muted{false};
std::size_t decodedBytes = 0;
std::uint64_t startCount = 0;

bool devicePlaying(const DeviceSound& sound, int index) {
    if (sound.music) return playingMusic == index && Mix_PlayingMusic();
    return sound.chunk && sound.channel >= 0 && Mix_Playing(sound.channel) &&
           Mix_GetChunk(sound.channel) == sound.chunk;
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

void silenceIfMuted(void*, Uint8* stream, int length) {
    // The device keeps the format asked for (signed 16-bit): silence is zeros.
    if (muted.load(std::memory_order_relaxed)) std::memset(stream, 0, length);
}

void setMuted(bool on) { muted.store(on, std::memory_order_relaxed); }

void close() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (DeviceSound& sound : sounds) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
        if (sound.music) Mix_FreeMusic(sound.music);
    }
    sounds.clear();
    playingMusic = -1;
    decodedBytes = 0;
    startCount = 0;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const Mixer deviceMixer{load, setVolume, play, isPlaying, stop, setMuted, close};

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
    Mix_SetPostMix(silenceIfMuted, nullptr);
    return deviceMixer;
}
