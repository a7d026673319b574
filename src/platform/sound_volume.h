// The game's volume levels on the mixer's scale.
#pragma once

// SDL_mixer's full volume.
constexpr int MixerFullVolume = 128;

// Level 0..255 is an attenuation of 10 x log10(level / 255) dB, truncated to
// hundredths of a decibel; 0 or less is silent, above 255 counts as 255.
// The answer is the mixer's volume 0..MixerFullVolume, linear in amplitude.
int mixerVolume(int level);
