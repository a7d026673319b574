// The title's choices when a saved game waits: "Click to Continue!" in place
// of "Click to Start!", and a smaller "はじめから" (start over) in the bottom
// right corner. Without a save the title is as it always was.
#pragma once

// Start-up, after loading: reads the save and, when it can be continued,
// makes the small font of the start-over choice.
void prepareTitleChoices();
// The prompt (when `promptVisible`, the title's blinking) and the start-over
// choice.
void drawTitleChoices(bool promptVisible);
// The title's click at (x, y): which game to begin.
void chooseOnTitle(int x, int y);
