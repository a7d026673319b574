// The web host's mixer: a bridge to the page's sound (tools/web/site/sound.js),
// which plays every sound with the browser's own audio nodes; nothing is
// mixed here. The game says which sound starts (from where, for the music
// heard at the first gesture), stops, at what level, and whether all is
// muted; the page plays each sound from a buffer it decodes once, on the
// sound's first start (once its file has arrived: a sound still on its way
// is fetched at once and heard from when it is there).
//
// Browsers let a page make sound only after the player's first click or
// tap, so until then every sound keeps time on the virtual mixer and nobody
// hears it. At that gesture the page makes its audio context, the music
// under way goes on audibly from where it is, and from then on the page
// tells whether a sound still plays: a hidden tab pauses its sound, and a
// line paused so still plays for the game.
#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/sound_volume.h"
#include "platform/web/web_host.h"

namespace {

struct WebSound {
    std::string path;
    bool streamed;
    bool onPage;  // its last start was on the page
    std::int64_t startedAtMs;
};

std::vector<WebSound> sounds;
bool pageOpen = false;

// The page's side of each operation (sound.js, as Module.pageSound).
// clang-format off
EM_JS(void, pageLoad, (int index, const char* path, int streamed), {
    const name = UTF8ToString(path);
    Module.pageSound.load(index, name, Boolean(streamed), () => Module.data.read(name));
});

EM_JS(void, pageVolume, (int index, double gain), {
    Module.pageSound.volume(index, gain);
});

EM_JS(void, pagePlay, (int index, double fromSeconds), {
    Module.pageSound.play(index, fromSeconds);
});

EM_JS(int, pagePlaying, (int index), {
    return Module.pageSound.playing(index) ? 1 : 0;
});

EM_JS(void, pageStop, (int index), {
    Module.pageSound.stop(index);
});

EM_JS(void, pageMute, (int on), {
    if (Module.pageSound) Module.pageSound.mute(Boolean(on));
});

EM_JS(void, pageClose, (), {
    Module.pageSound.close();
});

// 1 once the page has made its audio context, in this gesture or before;
// 0 where the browser has no Web Audio.
EM_JS(int, pageStart, (), {
    return Module.pageSound && Module.pageSound.start() ? 1 : 0;
});
// clang-format on

WebSound& sound(int index) { return sounds[static_cast<std::size_t>(index)]; }

bool load(int index, const char* path, bool streamed, std::int64_t lengthMs) {
    if (!virtualMixer.load(index, path, streamed, lengthMs)) return false;
    sounds.push_back({path, streamed, false, 0});
    pageLoad(index, path, streamed);
    return true;
}

void setVolume(int index, int level) {
    pageVolume(index, static_cast<double>(mixerVolume(level)) / MixerFullVolume);
}

bool play(int index) {
    WebSound& started = sound(index);
    // The virtual mixer keeps the time in every case (and ends the other
    // streamed sounds there as the page does).
    virtualMixer.play(index);
    started.startedAtMs = hostClockMs();
    started.onPage = pageOpen;
    if (pageOpen) pagePlay(index, 0);
    passesStirred();  // a sound under way: the passes are woken one by one
    return true;
}

bool isPlaying(int index) {
    if (sound(index).onPage) return pagePlaying(index) != 0;
    return virtualMixer.isPlaying(index);
}

void stop(int index) {
    virtualMixer.stop(index);
    if (sound(index).onPage) pageStop(index);
}

void setMuted(bool on) { pageMute(on); }

void close() {
    if (pageOpen) pageClose();
    sounds.clear();
    virtualMixer.close();
}

const Mixer webMixer{load, setVolume, play, isPlaying, stop, setMuted, close};

}  // namespace

const Mixer& hostOpenMixer() { return webMixer; }

void openSoundDevice() {
    if (pageOpen || !pageStart()) return;
    pageOpen = true;
    // The music under way is heard from where it is; voice lines already
    // under way finish silently.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        WebSound& music = sounds[i];
        int index = static_cast<int>(i);
        if (!music.streamed || !virtualMixer.isPlaying(index)) continue;
        pagePlay(index, static_cast<double>(hostClockMs() - music.startedAtMs) / 1000.0);
        music.onPage = true;
    }
}

const char* webSoundPath(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= sounds.size()) return nullptr;
    return sound(index).path.c_str();
}
