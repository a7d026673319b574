// The painters of the bedroom's views, one per view; each paints an 800 x 400
// canvas and reads only the switches it needs.
#pragma once

#include <cairo.h>

#include "room_one_kit.h"

namespace room_one {

// The four walls (room_one_walls.cpp).
void paintWallZero(cairo_t* cr, const Switches& s);   // standTaken, pencilTaken, wireTaken,
                                                      // greenKeyTaken, open
void paintWallOne(cairo_t* cr, const Switches& s);    // greenKeyTaken, open (the kana box),
                                                      // keyOnPillow, pillowUp, batteryTaken
void paintWallTwo(cairo_t* cr, const Switches& s);    // stringCut, detail (the cupboard), open,
                                                      // keyOnPillow, pillowUp, batteryTaken
void paintWallThree(cairo_t* cr, const Switches& s);  // open (the door), stringCut

// The chest of drawers and the desk (room_one_desk.cpp).
void paintChest(cairo_t* cr, const Switches& s);     // detail, taken (the red memo)
void paintChestTop(cairo_t* cr, const Switches& s);  // taken (the number memo)
void paintDesk(cairo_t* cr, const Switches& s);      // standTaken, pencilTaken, wireTaken, open
void paintLockBox(cairo_t* cr, const Switches& s);   // open
void paintUnderDesk(cairo_t* cr, const Switches& s);

// The bed and its headboard (room_one_bed.cpp).
void paintBed(cairo_t* cr, const Switches& s);  // detail, taken (the battery), keyOnPillow, open
void paintBedFoot(cairo_t* cr, const Switches& s);
void paintUnderBed(cairo_t* cr, const Switches& s);
void paintBehindBed(cairo_t* cr, const Switches& s);     // taken (the capsule)
void paintSoundMachine(cairo_t* cr, const Switches& s);  // powered
void paintKanaBox(cairo_t* cr, const Switches& s);       // open, taken (the dye)
void paintKanaLockOpen(cairo_t* cr, const Switches& s);  // taken (the dye)

// The window, the mouse hole and the ceiling (room_one_window.cpp).
void paintWindow(cairo_t* cr, const Switches& s);
void paintMouseHole(cairo_t* cr, const Switches& s);
void paintCeiling(cairo_t* cr, const Switches& s);  // greenKeyTaken

// The corner cupboard and the door to the next room (room_one_cupboard.cpp).
void paintUpperCupboard(cairo_t* cr, const Switches& s);  // stringCut, detail
void paintLowerCupboard(cairo_t* cr, const Switches& s);  // detail
void paintTinInside(cairo_t* cr, const Switches& s);      // taken (the loose banknote)
void paintInnerDoor(cairo_t* cr, const Switches& s);      // open

}  // namespace room_one
