// The name the game is installed under, and the player's own folders named
// after it: settings in $XDG_CONFIG_HOME/pomurin-escape, saved games in
// $XDG_DATA_HOME/pomurin-escape.
#pragma once

#include <string>

// The command, the data folder (share/games/NAME), the desktop entry, the
// icon and the folders in the player's home all carry this name.
constexpr const char* GameFolderName = "pomurin-escape";

// $XDG_CONFIG_HOME/pomurin-escape, or ~/.config/pomurin-escape when the
// variable is unset, empty or not an absolute path (the XDG rule). Empty when
// neither the variable nor HOME gives a place.
std::string userConfigFolder();
// The same for $XDG_DATA_HOME (default ~/.local/share).
std::string userDataFolder();
// On Windows both are the player's roaming application data folder's
// pomurin-escape (%APPDATA%\pomurin-escape).
