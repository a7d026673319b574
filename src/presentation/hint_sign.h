// Pomurin's hint sign in the inventory bar's empty sixteenth cell, drawn over
// the bar while the player seems stuck (room/hint_state.h).
#pragma once

// Draws the sign when it shows; otherwise the cell stays the bar's black.
void drawHintSign();
