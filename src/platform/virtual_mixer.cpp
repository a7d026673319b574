// The mixer without a sound device: a started sound "plays" for its length
// on the host's clock and nobody hears it. The headless host always uses it,
// the window host when the machine has no sound device, so that the game's
// speech keeps the same timing whether or not it is heard.
#include <vector>

#include "platform/driver.h"

namespace {

struct VirtualSound {
    bool streamed;
    std::int64_t lengthMs;
    bool started;  // started and not stopped since
    std::int64_t startedAtMs;
};

std::vector<VirtualSound> sounds;

bool load(int, const char*, bool streamed, std::int64_t lengthMs) {
    sounds.push_back({streamed, lengthMs, false, 0});
    return true;
}

void setVolume(int, int) {
    // Nobody hears it.
}

bool play(int index) {
    VirtualSound& sound = sounds[static_cast<std::size_t>(index)];
    if (sound.streamed) {
        for (VirtualSound& other : sounds) {
            if (other.streamed) other.started = false;
        }
    }
    sound.started = true;
    sound.startedAtMs = hostClockMs();
    return true;
}

bool isPlaying(int index) {
    const VirtualSound& sound = sounds[static_cast<std::size_t>(index)];
    return sound.started && hostClockMs() < sound.startedAtMs + sound.lengthMs;
}

void stop(int index) { sounds[static_cast<std::size_t>(index)].started = false; }

void close() { sounds.clear(); }

}  // namespace

const Mixer virtualMixer{load, setVolume, play, isPlaying, stop, close};
