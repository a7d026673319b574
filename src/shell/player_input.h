// The player's input, once a pass, before the scene runs: the mouse as
// the platform reports it, or a key's press in its place; the keys, the
// gamepad's buttons and touch gestures (interactions/focus.h says what each
// does); and what the platform shows of the game's answers: the pointer's
// shape and the ways for buttons beside the picture.
#pragma once

// Takes the next key (when no key's press is on its way), then samples the
// mouse into `input`.
void takePlayerInput();
// In place of takePlayerInput while the frame waits for a picture on its
// way: no new press or key is taken, and a press under way neither repeats
// nor ends. The keys wait in the platform; the mouse's presses and
// releases are kept here, each where it was made, and shown to the game
// one a pass once the frame has shown.
void holdPlayerInput();
// After the scene ran: the pointer's shape over what it points at, the ways
// that lead somewhere, the focus's press and reveal moving on.
void showAnswers();
// A new start: no key's press, focus or reveal left over.
void resetPlayerInput();
