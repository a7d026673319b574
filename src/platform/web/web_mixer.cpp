// The web host's mixer. Browsers let a page make sound only after the
// player's first click or tap, so until then every sound keeps time on the
// virtual mixer and nobody hears it; at that gesture SDL_mixer opens the
// page's audio, the music under way goes on audibly from where it is, and
// from then on sounds play on the device (a voice line is decoded when it
// first plays, so that the gesture does not wait for all of them). The page
// (page.js) makes the audio context in that gesture and gives SDL an output
// that plays through an AudioWorklet; once it is ready the page calls
// webSoundReady, which opens the device.
#include <SDL_mixer.h>
#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/mixer_device.h"
#include "platform/sound_volume.h"
#include "platform/web/web_host.h"

namespace {

struct WebSound {
    std::string path;
    bool streamed;
    int volume;        // SDL_mixer's 0..128
    bool onDevice;     // its last start was on the device
    Mix_Chunk* chunk;  // decoded on its first start on the device
    Mix_Music* music;
    int channel;  // the mixer channel a decoded sound last started on
    std::int64_t startedAtMs;
};

std::vector<WebSound> sounds;
bool deviceOpen = false;
int playingMusic = -1;  // index of the streamed sound the device is playing

bool loadForDevice(WebSound& sound) {
    if (sound.streamed) {
        if (!sound.music) sound.music = Mix_LoadMUS(sound.path.c_str());
        return sound.music != nullptr;
    }
    if (!sound.chunk) {
        sound.chunk = Mix_LoadWAV(sound.path.c_str());
        if (sound.chunk) Mix_VolumeChunk(sound.chunk, sound.volume);
    }
    return sound.chunk != nullptr;
}

bool devicePlaying(const WebSound& sound, int index) {
    if (!deviceOpen) return false;
    if (sound.streamed) return playingMusic == index && Mix_PlayingMusic();
    return chunkPlaying(sound.chunk, sound.channel);
}

bool startOnDevice(WebSound& sound, int index) {
    if (!loadForDevice(sound)) return false;
    if (sound.streamed) {
        Mix_VolumeMusic(sound.volume);
        if (Mix_PlayMusic(sound.music, 0) != 0) return false;
        playingMusic = index;
        return true;
    }
    return startChunk(sound.chunk, sound.channel);
}

bool load(int index, const char* path, bool streamed, std::int64_t lengthMs) {
    if (!virtualMixer.load(index, path, streamed, lengthMs)) return false;
    sounds.push_back({path, streamed, MIX_MAX_VOLUME, false, nullptr, nullptr, -1, 0});
    return true;
}

void setVolume(int index, int level) {
    WebSound& sound = sounds[static_cast<std::size_t>(index)];
    sound.volume = mixerVolume(level);
    if (sound.chunk) Mix_VolumeChunk(sound.chunk, sound.volume);
    if (sound.streamed && devicePlaying(sound, index)) Mix_VolumeMusic(sound.volume);
}

bool play(int index) {
    WebSound& sound = sounds[static_cast<std::size_t>(index)];
    // The virtual mixer keeps the time in every case (and ends the other
    // streamed sounds there as the device does).
    virtualMixer.play(index);
    sound.startedAtMs = hostClockMs();
    sound.onDevice = deviceOpen && startOnDevice(sound, index);
    return true;
}

bool isPlaying(int index) {
    const WebSound& sound = sounds[static_cast<std::size_t>(index)];
    if (sound.onDevice) return devicePlaying(sound, index);
    return virtualMixer.isPlaying(index);
}

void stop(int index) {
    WebSound& sound = sounds[static_cast<std::size_t>(index)];
    virtualMixer.stop(index);
    if (!sound.onDevice || !devicePlaying(sound, index)) return;
    if (sound.streamed) {
        Mix_HaltMusic();
        playingMusic = -1;
    } else {
        Mix_HaltChannel(sound.channel);
    }
}

void close() {
    if (deviceOpen) haltMixerDevice();
    for (WebSound& sound : sounds) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
        if (sound.music) Mix_FreeMusic(sound.music);
    }
    sounds.clear();
    playingMusic = -1;
    virtualMixer.close();
    if (deviceOpen) {
        closeMixerDevice();
        deviceOpen = false;
    }
}

const Mixer webMixer{load, setVolume, play, isPlaying, stop, muteMixerDevice, close};

// 1 when SDL may open the audio now; 0 while the page still prepares its
// output (it calls webSoundReady when done).
// clang-format off
EM_JS(int, pageAudioReady, (), {
    return Module.prepareAudio ? Module.prepareAudio() : 1;
});

// The output's channels, as the site's build found them in the sounds: 1
// when every voice line and track is mono, so that nothing is mixed twice.
EM_JS(int, pageSoundChannels, (), {
    return Module.soundChannels || 2;
});
// clang-format on

}  // namespace

const Mixer& hostOpenMixer() { return webMixer; }

extern "C" EMSCRIPTEN_KEEPALIVE void webSoundReady() { openSoundDevice(); }

void openSoundDevice() {
    if (deviceOpen || !pageAudioReady()) return;
    // Float samples, as Web Audio takes them: nothing to convert on the way.
    if (!openMixerDevice(AUDIO_F32SYS, pageSoundChannels())) return;
    deviceOpen = true;
    // The music under way is heard from where it is; voice lines already
    // under way finish silently.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        WebSound& sound = sounds[i];
        int index = static_cast<int>(i);
        if (!sound.streamed || !virtualMixer.isPlaying(index)) continue;
        if (!startOnDevice(sound, index)) continue;
        Mix_SetMusicPosition(static_cast<double>(hostClockMs() - sound.startedAtMs) / 1000.0);
        sound.onDevice = true;
    }
}
