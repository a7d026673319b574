// The script commands of the saved game. Saving is off in a script until
// `saving FOLDER` turns it on with SHOTS/FOLDER standing for the user's data
// folder, so the save is SHOTS/FOLDER/pomurin-escape/save and never one of
// the user's own.
//
//   saving FOLDER         saving on from here, also in every run after a
//                         restart; a save left in FOLDER by an earlier run of
//                         the script is deleted first
//   restart               closes the window as `close` does (the game saves
//                         as it closes), then starts the game again: a new
//                         start-up, loading and title, as a new process
//   savefile present      expects that the save file exists (absent: that it
//                         does not), once the game has written what it asked
//   savefile write "TEXT" makes the save file TEXT and a line end
//   savefile cut N        keeps the first N bytes of the save file
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runner.h"

// Runs a `saving` or `savefile` command.
void runSaveCommand(Replay& replay, const Command& command);

// The data folder chosen by the last `saving` before commands[first], or
// nullopt: how a run started by a restart saves.
std::optional<std::string> savingFolderBefore(const Replay& replay, std::size_t first);
