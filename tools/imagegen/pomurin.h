// Pomurin's fluffy pink ball, shared by the title pictures and the game's
// icon; each draws the face, feet and sprout on top of it.
#pragma once

#include <cairo.h>

#include "paint.h"

// Pomurin's pink.
constexpr Rgb kPom = rgb(0xF7A8C4);

// The ball centred on (cx, cy), radius r: a ring of small bumps around it
// (each filled on its own) and the ball lit from the upper left.
void pomurinBall(cairo_t* cr, double cx, double cy, double r);

// The little sprout on top of the ball centred on (cx, cy), radius r: a
// curved stem `stem` wide (in r) and a leaf leafRx x leafRy (in r). The
// title draws it a little finer than the icon.
void pomurinSprout(cairo_t* cr, double cx, double cy, double r, double stem, double leafRx,
                   double leafRy);
