// Play by keyboard, gamepad and touch gestures: what each of the player's
// keys does in the play scene. Everything a key does to the game it does
// as a press at the focused thing's aim would (the dispatch takes it like a
// click), except the lock dials' digit keys and back steps, which set the
// dial and test the lock as a click would. The reveal and the focus ring
// are only drawn: never a click, never progress.
#pragma once

#include "platform/platform.h"
#include "room/focus_state.h"

// One key of the play scene while it is active.
void playKey(PlayerKey key);
// A key of the title: Tab, Shift+Tab and the pad move between its choices
// (start or continue, and start over when `startOverOffered`), Enter and A
// press the chosen one.
void titleKey(PlayerKey key, bool startOverOffered);
// A key of the ending once it waits for a click: Enter and A press.
void endingKey(PlayerKey key);
// Every scene: Space held and let go, the pad's Y and a long touch show the
// reveal; true when the key was one of them.
bool revealKey(PlayerKey key);

// The real pointer moved: the ring hides until the next key.
void pointerMoved();
// Per pass, after the scene: the reveal's time runs down, a key's press
// moves on (press, then let go), and once its let go is done the focus
// follows the game: a target that no longer answers hands the focus to the
// first that does.
void ageFocus(bool playing);
bool revealShown();
// A new or continued game, or the title: no focus, no reveal, no press.
void resetFocus();
