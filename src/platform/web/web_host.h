// What the web host's files share. Private to src/platform/web/.
#pragma once

// Listens to the canvas's mouse and touch events (web_input.cpp).
void startInput();
void stopInput();
// Opens the sound device; called from the first click or tap, the gesture
// after which browsers allow sound (web_mixer.cpp). Sounds already started
// are handed over: the music goes on audibly from where it is.
void openSoundDevice();
