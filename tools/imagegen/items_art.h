// The items of the game as drawings that every picture shares: the same
// scissors lie in the kitchen cupboard, sit in the inventory bar and fill the
// close-up window, so they are drawn by one function at any size.
#pragma once

#include <cairo.h>

#include "paint.h"
#include "presentation/picture_numbers.h"

// Colours the rooms share with the items that lie in them.
inline constexpr Rgb PenStandBlue = rgb(0x3D6FB5);
inline constexpr Rgb BatteryGreen = rgb(0x2E7D4F);

// Item forms, numbered like their icon and close-up pictures: the game's
// inventory table names the same numbers.
using form::ItemForm;

// Draws the form centred on the origin in its own frame: it fits in
// x, y ∈ [-100, 100], long things lie along the x axis. No shadow.
void paintItemForm(cairo_t* cr, ItemForm form);

// How a form lies on its card, the icon and the close-up alike.
struct CardPose {
    double angleDeg;  // long things lie diagonally to use the square
    double scale;     // item frame units per card unit (card is 250 units wide)
};
CardPose cardPose(ItemForm form);

// Draws the form centred on (cx, cy), scaled and turned (degrees, clockwise).
void placeItemForm(cairo_t* cr, ItemForm form, double cx, double cy, double scale,
                   double angleDeg = 0);

// The bent wire's key-like shape (ring, shaft, three square teeth) as a path,
// spanning about x ∈ [-95, 95], y ∈ [-20, 32]: the wire and the child's drawing
// of it follow the same path.
void wireShapePath(cairo_t* cr);
