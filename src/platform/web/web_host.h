// What the web host's files share. Private to src/platform/web/.
#pragma once

// Listens to the canvas's mouse and touch events (web_input.cpp) and the
// page's keys (startKeys, web_keys.cpp, called by startInput).
void startInput();
void stopInput();
void startKeys();
// Lets the page's sound be heard; called from the first click or tap, the
// gesture after which browsers allow sound (web_mixer.cpp). Sounds already
// started are handed over: the music goes on audibly from where it is.
void openSoundDevice();
// The file of sound `index` as the mixer loaded it, or null for a number it
// never loaded (web_mixer.cpp; read by the fallback decoder, web_vorbis.cpp).
const char* webSoundPath(int index);
// The game stirred (a frame shown, a sound started, the player's input):
// the passes are woken for one by one again, and a still game's wake-up set
// for later comes at the next pass (web_host.cpp, pass_pacing.h).
void passesStirred();
