// SDL_mixer on the machine's sound device, as the window's mixer
// (window/sdl_mixer.cpp) opens and uses it: at SDL_mixer's rate, a channel per
// voice line that plays at once, and mute applied after mixing, so that every
// sound keeps its level and goes on playing (and ending) as if heard. (The
// browser's sound is the page's own, web/web_mixer.cpp.) Private to
// src/platform/.
#pragma once

#include <SDL_mixer.h>

// Opens SDL's audio and SDL_mixer with samples of `format` (an SDL audio
// format) in `channels` channels (2, or 1 where every sound is mono), and
// turns the mute on the output. False, with all of it let go again, when
// there is no device to open.
bool openMixerDevice(Uint16 format, int channels = 2);
// Silences the device's output (on) or lets it be heard again; kept across
// the device's opening.
void muteMixerDevice(bool on);
// Halts every channel and the music, and takes the mute off the output:
// before the host frees its sounds.
void haltMixerDevice();
// Lets SDL_mixer and SDL's audio go: after the host freed its sounds.
void closeMixerDevice();

// Whether `chunk` still plays on `channel`, the channel it last started on
// (-1 for none).
bool chunkPlaying(const Mix_Chunk* chunk, int channel);
// Starts `chunk` from its beginning: again on `channel` if it still plays
// there, so that it restarts rather than sounds twice, else on a free
// channel. `channel` becomes the one it plays on; false if it could not
// start.
bool startChunk(Mix_Chunk* chunk, int& channel);
