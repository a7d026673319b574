// The autosave: the game record goes to the save file after every click that
// changed it and when the window closes, and is read back once at start-up
// for the title's "continue". The pass only formats the text (a few hundred
// bytes); a helper thread writes it, so a slow disk never holds up a pass.
// A failed write is said once on stderr and tried again at the next click
// and at the close until one succeeds; the game plays on meanwhile.
#pragma once

#include <optional>
#include <string>

// Where saves go: the game's own data folder (DATA_FOLDER/save), or nullopt
// for no saving at all, which is how the game begins. The game's entry names
// the user's data folder (an empty name: the user has none, warned once);
// the replay tool leaves saving off unless a script gives a folder of its own.
// Set it before the game starts.
void setSaveDataFolder(std::optional<std::string> dataFolder);
// The save file, or empty while saving is off.
std::string saveFilePath();

// Start-up, after loading: locks the save folder (a second running game
// plays without saving), clears the temporary files of writes cut short,
// and reads the save. A save that cannot be used is moved aside to
// save.refused-1 (the last three are kept) with a line on stderr, and the
// game starts new; something that is not a file at the save's place, or a
// save that cannot be read, is left alone and the game plays without saving.
void readSaveAtStartUp();
// Whether another running game holds the save folder, so that this one
// plays without saving (the title says so).
bool anotherGameHoldsTheSave();
// Whether a valid save was found, so that the title offers to continue.
bool continueOffered();

// The title's click: continue the saved game, or start over. Starting over
// leaves the save where it is until the new game's first save replaces it,
// so that closing the game before playing brings the old game back.
void chooseContinue();
void chooseStartOver();
// At the end of the title's fade-out, right after resetGameState: puts the
// saved record in place when the player chose to continue.
void beginChosenGame();

// After each pass of the active play scene: saves when the pass's click
// changed the game record.
void saveAfterClick();
// After a key of the play scene that changed the record without a press
// (a lock's dial set by a digit key): writes it as a click would.
void saveAfterKey();
// The ending was reached: the save is deleted.
void deleteSaveAtEnding();
// The window closed: saves the record if the play scene was on, then waits
// until the helper has written everything.
void saveOnClose();
// Waits until every save asked for is on the disk (or has failed).
void flushSaves();
