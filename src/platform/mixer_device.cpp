/*
 * Opens SDL_mixer on the audio device with 16 channels and a post-mix hook that zeros the mixed
 * output while muted. It also starts chunks on channels that the caller remembers. haltMixerDevice
 * removes the hook and stops every channel and the music, and closeMixerDevice then shuts the
 * device down. The mute flag is atomic because the hook may run on the audio thread.
 */
#include "platform/mixer_device.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "platform/sound_volume.h"

namespace {

constexpr int MixerChannels = 16;
// The build fails if this code's full volume differs from SDL_mixer's.
static_assert(MIX_MAX_VOLUME == MixerFullVolume);

// Read by the audio thread where there is one.
std::atomic<bool> muted{false};

void silenceIfMuted(void*, Uint8* stream, int length) {
    // The device keeps the format asked for (16-bit integers or floats):
    // silence is zeros in either.
    if (muted.load(std::memory_order_relaxed))
        std::memset(stream, 0, static_cast<std::size_t>(length));
}

}  // namespace

bool openMixerDevice(Uint16 format, int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    // Blocks of 2048 frames (46 ms).
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, format, channels, 2048) != 0) {
        // On failure, Mix_Init and the audio subsystem are undone in reverse order, so a later
        // attempt starts afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(MixerChannels);
    Mix_SetPostMix(silenceIfMuted, nullptr);
    return true;
}

void muteMixerDevice(bool on) { muted.store(on, std::memory_order_relaxed); }

void haltMixerDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

void closeMixerDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool chunkPlaying(const Mix_Chunk* chunk, int channel) {
    // A remembered channel counts only while it still plays this very chunk; once another chunk
    // has taken that channel, it no longer counts.
    return chunk && channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

bool startChunk(Mix_Chunk* chunk, int& channel) {
    // Replaying on the chunk's own channel restarts the sound instead of layering a second copy;
    // -1 lets SDL_mixer pick a free channel. On failure the remembered channel is left unchanged.
    int on = Mix_PlayChannel(chunkPlaying(chunk, channel) ? channel : -1, chunk, 0);
    if (on < 0) return false;
    channel = on;
    return true;
}
