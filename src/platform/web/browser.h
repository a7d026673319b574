// What the browser's entry point needs of the web host beyond the platform
// header: the frame loop, which a page cannot run itself.
#pragma once

#include <string>

// Calls `pass` from the browser's timers for as long as the page is open (or
// until it answers -1): a pass runs when 17 ms have passed since the one
// before, whatever the display's rate. A timer late by a few passes runs
// them at once, `drawn` false for all but the last; after a hidden tab comes
// back, or a timer much later than due, the next pass is counted from then
// rather than run as a burst of passes that were missed. A game standing
// still is woken every third pass for the passes then due, and at once for
// the player's input (pass_pacing.h). A call that answers 1 has more to do
// at once (the start's short steps): it is called again in the next task,
// and the passes count from the first call that answers otherwise. One that
// answers 2 waits (the start, for the browser's decoder or storage): it is
// called again at the next pass, never later. Returns at once.
void runInBrowser(int (*pass)(bool drawn));

// The saved game's storage: mounts `folder` on the page's IndexedDB and starts
// filling it from there. saveStorageState() answers 0 while that runs, 1 when
// the folder holds what was saved before, -1 when the browser keeps nothing
// (warned once on the console; the game then plays on without saving).
void startSaveStorage(const char* folder);
int saveStorageState();

// Tells the page that something the game needs did not load (`what` names
// it); the page shows its load-failure message in place of the game.
void reportLoadFailure(const char* what);

// The language the reader prefers, as a tag ("ja-JP", "en-US"): the first of
// the browser's languages; empty when it tells none.
std::string browserLanguage();
