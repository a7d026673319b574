// Walking between views through the edge strips, and where a click of the
// play scene goes.
#pragma once

#include <array>
#include <cstdint>

#include "room/game_state.h"

struct Neighbours {
    std::int32_t up, down, left, right;  // -1: no strip on that side
};

extern const std::array<Neighbours, ViewCount> navigationTable;

// Counts a press of the left button and sends it to one place, or to none.
void dispatchClick();
