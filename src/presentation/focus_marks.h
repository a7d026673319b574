// What the keys and the reveal draw over the play scene: the focus ring
// round what the keyboard or the gamepad will act on, and the soft glow of
// everything that answers while the reveal shows. Both only draw; the
// frame loop hands them the rectangles (interactions/targets.h).
#pragma once

#include "room/rect.h"

// A clear ring, white inside a dark edge, a few pixels round `area` (and
// round `orArea` unless it is empty), so that it shows on any picture.
void drawFocusRing(const Rect& area, const Rect& orArea);
// A soft warm glow over `area` with a light outline: a thing, a dial, an
// item, the close box. `strip`: an edge strip, only tinted along its band
// (its arrow already shows the way).
void drawRevealGlow(const Rect& area, bool strip);
