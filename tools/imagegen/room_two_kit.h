// Pieces shared by the pictures of the kitchen-and-entrance room: its walls,
// tiled floor, doors, cupboard fronts, and the switches that make one drawing
// give every variant of a view.
#pragma once

#include <cairo.h>

#include "paint.h"

namespace roomtwo {

inline constexpr Rgb kWall = rgb(0xDCEBE2);
inline constexpr Rgb kFloor = rgb(0xC9CCCF);
inline constexpr Rgb kGrout = rgb(0xB5B9BD);
inline constexpr Rgb kCeiling = rgb(0xFFFFFF);
inline constexpr Rgb kWood = rgb(0xC9A27A);       // cupboards and shoe cabinet
inline constexpr Rgb kWhiteUnit = rgb(0xF4F4F0);  // kitchen units
inline constexpr Rgb kWorktop = rgb(0xB8BEC4);
inline constexpr Rgb kLine = rgb(0x4A4E54);
inline constexpr double kFloorLine = 300;  // where every wall meets the floor

// What can change in one view: an item taken, a door open, water running,
// the close detail shown.
struct Switches {
    bool taken = false;
    bool open = false;
    bool running = false;
    bool detail = false;
    bool exitUnlocked = false;  // the entrance wall: the exit door's lock open
};

// A wall seen straight on: white ceiling band, mint wall, skirting 300..312
// and the tiled floor below it.
void wallBackdrop(cairo_t* cr);
// Floor tiles in perspective between y0 and y1, vanishing towards vanishX.
void tiledFloor(cairo_t* cr, double y0, double y1, double vanishX, Rgb tile, Rgb grout);
// Square wall tiles (kitchen backsplash, toilet) over a rectangle.
void wallTiles(cairo_t* cr, double x, double y, double w, double h, double size, Rgb tile);
// A thin darker outline around a rounded rectangle.
void outline(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c = kLine,
             double width = 2, double alpha = 0.6);
// A cupboard door: panel with a bevel and a small bar handle at handleX.
void cupboardDoor(cairo_t* cr, double x, double y, double w, double h, Rgb c, double handleX,
                  double handleY);
// A chrome-looking gradient fill of a rectangle (tap, hood, hinges).
void chromeRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// The green padlock of the toilet door, centred on (cx, cy), body about 40 x 34 at scale 1.
void greenPadlock(cairo_t* cr, double cx, double cy, double scale);
// A pair of sneakers seen from above and in front, in the box (x, y, w, h).
void sneakers(cairo_t* cr, double x, double y, double w, double h);
// A toilet roll standing upright, centred on cx with its base at baseY.
void toiletRoll(cairo_t* cr, double cx, double baseY, double r);

}  // namespace roomtwo
