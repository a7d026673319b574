// The content of the game: what each view and each item does when clicked.
// The click dispatch calls these; every entry takes nothing and returns
// nothing, and reads the pointer from shell.mouseX / shell.mouseY.
#pragma once

#include <array>

#include "room/game_state.h"

using ClickHandler = void (*)();

// Indexed by ViewId (41 views) and by ItemId (15 items).
extern const std::array<ClickHandler, ViewCount> viewClickHandlers;
extern const std::array<ClickHandler, ItemCount> closeUpClickHandlers;
