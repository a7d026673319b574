// The painters of the kitchen-and-entrance room's views, one per view; each
// paints an 800 x 400 canvas and reads only the switches it needs.
#pragma once

#include <cairo.h>

#include "room_two_kit.h"

namespace roomtwo {

// The stove counter between x0 and x1 on a wall (worktop at y 198, cupboard
// doors below, hob and range hood above).
void kitchenCounter(cairo_t* cr, double x0, double x1);

// The kitchen wall and its close views.
void paintKitchenWall(cairo_t* cr, const Switches& s);  // running (the tap)
void paintStove(cairo_t* cr, const Switches& s);
void paintRangeHood(cairo_t* cr, const Switches& s);
void paintTap(cairo_t* cr, const Switches& s);            // running
void paintStoveCupboard(cairo_t* cr, const Switches& s);  // detail, taken (scissors)
void paintDishCabinet(cairo_t* cr, const Switches& s);    // detail

// The wall with the door back to the bedroom, and the toilet.
void paintBedroomDoorWall(cairo_t* cr, const Switches& s);
void paintToiletWall(cairo_t* cr, const Switches& s);  // open
void paintToilet(cairo_t* cr, const Switches& s);
void paintToiletShelf(cairo_t* cr, const Switches& s);  // detail
void paintCisternLid(cairo_t* cr, const Switches& s);   // taken (pliers)

// The entrance: exit door, shoes, shoe cabinet.
void paintEntranceWall(cairo_t* cr, const Switches& s);  // open = the toilet's padlock off,
                                                         // exitUnlocked
void paintShoes(cairo_t* cr, const Switches& s);
void paintExitDoor(cairo_t* cr, const Switches& s);  // open = unlocked
void paintShoeCabinet(cairo_t* cr, const Switches& s);
void paintShoeDrawer(cairo_t* cr, const Switches& s);  // taken (hammer)
void paintCabinetTop(cairo_t* cr, const Switches& s);

}  // namespace roomtwo
