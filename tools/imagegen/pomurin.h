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
