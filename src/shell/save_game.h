// The saved game: the game record as a small versioned text, and the checks
// that a text read back must pass before the game may use it. Pure
// functions; the file itself is written and read by the autosave.
//
// The text, one field a line, every line ending in '\n':
//
//   pomurin-escape save 2
//   clickCount 42
//   currentView 6
//   itemState 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0     (by ItemId, -1..3)
//   selectedItem -1
//   closeUpItem -1
//   digitDial 0 0 0 0
//   kanaDial 0 0 0 0
//   innerDoorUnlocked 0                          (one line per flag, 0 or 1)
//   ...
//   cameFrom -1 -1 ... -1                         (by view: where it was entered from)
//   combineTaught 0
//   check 1a2b3c4d                               (FNV-1a of all lines above)
//
// A reader takes the lines in exactly this order and nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "room/game_state.h"

// The version this game writes; a text of a later version, or of an older one
// not listed below, is refused. With
// it, the lines of that version and the numbers they hold in all: a new field
// or a new item changes them, and the build then stops (save_game.cpp) until
// the version is raised with them, so that an older save is refused as older
// rather than as broken.
constexpr int SaveFormatVersion = 2;
constexpr std::size_t SaveFormatLines = 24, SaveFormatNumbers = 84;
// The versions before it that are still read, with the lines each holds: the
// first lines of today's, the fields after them taking their new-game values
// (version 1 had no cameFrom or combineTaught: every way back is the
// table's, and Pomurin has not yet told how to combine).
struct OlderSaveFormat {
    int version;
    std::size_t lines;
};
inline constexpr OlderSaveFormat OlderSaveFormats[] = {{1, 22}};
// No save of this game comes near this size; a larger file is not read.
constexpr std::size_t SaveTextLimit = 4096;

// The text of a game record. Flags are written as 0 or 1.
std::string formatSave(const GameState& state);

// The record of a save text, or why the text cannot be used. A record is
// given only when every field is in its range and the record keeps the
// game's rules: each item in a state its item can reach, the selected item
// and the close-up item each none or an item the player holds, dials 0..9,
// the view one of the 41; and the fields agree as play leaves them: a
// used-up item's effect is in place (the Key used up, the inner door
// unlocked), items changed together by one combination are in matching
// forms, the view can be reached with the doors and locks as they are, and
// each close view's way back is a view that leads into it.
struct SaveReading {
    std::optional<GameState> state;
    std::string problem;  // empty when state is given
};
SaveReading parseSave(std::string_view text);

// FNV-1a over the bytes: the check line of a save.
std::uint32_t saveChecksum(std::string_view bytes);
