// Pomurin's fluffy pink ball, his face and his sprout, shared by the title
// pictures, the game's icon and the hint sign.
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

// Where the face sits on the ball and how big its parts are, every length in
// the ball's radius. The eyes are eyeApart left and right of the centre,
// moved by (eyeDx, eyeDy) to look somewhere; each gleam is placed from the
// same point left or right of the centre; the cheeks are cheekApart out and
// the smile is an arc under the eyes. Each picture has its own proportions.
struct PomurinFace {
    double eyeApart = 0, eyeDx = 0, eyeDy = 0, eyeR = 0;
    double gleamDx = 0, gleamDy = 0, gleamR = 0;
    double cheekApart = 0, cheekDy = 0, cheekRx = 0, cheekRy = 0;
    double smileDx = 0, smileDy = 0, smileR = 0, smileWidth = 0;
    bool roundSmile = false;  // round ends on the smile (and on what is stroked after it)
    bool eyesShut = false;    // the happy shut eyes of the ending: two arcs, no gleam
};

// The eyes, cheeks and smile on the ball centred on (cx, cy), radius r.
void pomurinFace(cairo_t* cr, double cx, double cy, double r, const PomurinFace& face);
