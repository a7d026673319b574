// Where a click of the play scene goes.
#pragma once

#include "interactions/rules.h"

// Counts a press of the left button and sends it to one place, or to none.
// Leave when the player walks out through the open exit door.
Outcome dispatchClick();
