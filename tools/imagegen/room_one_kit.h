// Shared pieces of room one's views: the palette, the switches that make one
// drawing give every variant of a view, and the furniture that shows up on
// more than one view (the patterned chest of drawers, the letter blocks on the
// window sill, the wall and floor of every wall view).
#pragma once

#include <cairo.h>

#include <string>

#include "items_art.h"
#include "paint.h"

namespace room_one {

// One palette for the whole bedroom, so that a thing looks the same on a wall
// and in its close view.
inline constexpr Rgb Wall = rgb(0xEEE3CC);
inline constexpr Rgb WallLow = rgb(0xE3D4B8);
inline constexpr Rgb Ceiling = rgb(0xF8F4EA);
inline constexpr Rgb Skirting = rgb(0xA9855F);
inline constexpr Rgb Floor = rgb(0xB7834F);
inline constexpr Rgb FloorDark = rgb(0x8F6238);
inline constexpr Rgb ChestWood = rgb(0xCF9C64);
inline constexpr Rgb DeskWood = rgb(0x8E5E3A);
inline constexpr Rgb CupboardWood = rgb(0x7C5136);
inline constexpr Rgb BedWood = rgb(0xB98556);
inline constexpr Rgb Duvet = rgb(0x8DB3DA);
inline constexpr Rgb PillowWhite = rgb(0xFFFDF6);
inline constexpr Rgb KanaBoxPlum = rgb(0x9C4A6A);
inline constexpr Rgb Sheet = rgb(0xF5F1E8);
inline constexpr Rgb DoorWood = rgb(0xA87249);
inline constexpr Rgb Metal = rgb(0xB9BEC4);
// The items keep the colours of their inventory icons (items_art.h).
inline constexpr Rgb PencilYellow = rgb(0xF0C03A);
inline constexpr Rgb BatteryCap = rgb(0xCFB53B);
inline constexpr Rgb Brass = rgb(0xD4AA4A);
inline constexpr Rgb Ink = rgb(0x2B2B2B);
inline constexpr Rgb Shadow = rgb(0x1E140C);
// The two colours of the pattern that the digit lock's box shares with the
// chest of drawers.
inline constexpr Rgb PatternTeal = rgb(0x23817C);
inline constexpr Rgb PatternOrange = rgb(0xEE8A33);
inline constexpr Rgb PatternCream = rgb(0xFFF4DA);
inline constexpr Rgb GreenKeyColour = rgb(0x27C24B);
// The money tin in the upper cupboard.
inline constexpr Rgb TinBlue = rgb(0x3F6FB0);

inline constexpr const char* KanaFont = "Noto Sans CJK JP Bold";

// What can change in one view of the bedroom; all off is the view as the
// player first finds it.
struct Switches {
    bool taken = false;          // the one thing lying in this close view picked up
    bool standTaken = false;     // wall 0 and the desk: the pen stand picked up
    bool pencilTaken = false;    // wall 0 and the desk: the pencil taken out of the stand
    bool wireTaken = false;      // wall 0 and the desk: the coil of wire picked up
    bool greenKeyTaken = false;  // walls 0 and 1, the ceiling: the key by the light taken
    bool keyOnPillow = false;    // the bed: the key left there once the digit lock opened
    bool open = false;           // the view's lock or door opened: the box of the digit lock, the
                                 // kana box, the door to the next room
    bool stringCut = false;      // walls 2 and 3, the upper cupboard: the string round it cut
    bool detail = false;         // the close detail: the drawer out, the pillow up, a cupboard open
    bool powered = false;        // the sound machine: the battery in, its tune playing
    bool numberMemoTaken = false;  // the chest: the number memo taken from its top
    bool pillowUp = false;         // walls 1 and 2: the pillow lifted (the bed's detail)
    bool batteryTaken = false;     // walls 1 and 2: the battery under the pillow taken
};

// A font description of the kana face at a pixel size.
std::string kanaFont(double px);

// Wall of a wall view: ceiling band along the top, wall, skirting board on
// `floorY` and wooden floor planks below it.
void wallAndFloor(cairo_t* cr, double floorY);
// Wooden floor planks from y to the bottom of the view.
void floorPlanks(cairo_t* cr, double y, double x0 = 0, double x1 = 800);
// The rim of the round ceiling light, seen from a wall: it hangs into the top
// of the view between x0 and x1. While the green key is still taped up beside
// it, the key's green tip shows past the light's right end.
void ceilingLight(cairo_t* cr, double x0, double x1, bool greenKey);
// The mouse hole in the skirting, its floor edge on floorY, `w` wide.
void mouseHoleSmall(cairo_t* cr, double cx, double floorY, double w);

// A brass key lying flat, its bow at (x, y), `len` long along the x axis
// (the key that appears on the pillow).
void brassKey(cairo_t* cr, double x, double y, double len, double angle);
// An AA battery lying on its side in the box x, y, w, h, its cap at the
// right (the one under the pillow).
void battery(cairo_t* cr, double x, double y, double w, double h);

// The harlequin pattern (orange diamonds on teal, cream dots) that is printed
// on the digit lock's box and inlaid on the chest of drawers: `cell` is the
// width of one diamond.
void patternPanel(cairo_t* cr, double x, double y, double w, double h, double cell);

// The four toy letter blocks on the window sill, や ま か わ from left to
// right; `size` is the front face of one block, standing on `baseY`.
void letterBlocks(cairo_t* cr, double x, double baseY, double size, double gap);

// The window's outside: sky, the mountain and the river below it.
void windowLandscape(cairo_t* cr, double x, double y, double w, double h);

// The chest of drawers seen from the front on a wall view, as its close view
// shows it: a thin upper drawer, a deep lower drawer with the pattern inlaid
// in its front, and on its top a round dish (left) and a framed photo (right).
void smallChest(cairo_t* cr, double x, double y, double w, double h);

// The bed seen from its long side, its head at the left against wall 1, as
// its close view (view 10) draws it on an 800 x 400 canvas whose floor line
// is y = 320: the headboard with the sound machine and the kana box (`open`),
// the pillow (`keyOnPillow`, or lifted in the `detail` with the battery under
// it unless `taken`). The walls draw it scaled.
void bedSideView(cairo_t* cr, const Switches& s);

// The small plum box with the kana lock standing on the headboard: shut,
// or `open` as its close view shows it opened.
void kanaBox(cairo_t* cr, double x, double y, double w, double h, bool open);

// The tall corner cupboard seen from the front: upper doors (tied shut with a
// string unless cut) and lower doors.
// `upperOpen`: the upper doors opened once the string is cut.
void cornerCupboard(cairo_t* cr, double x, double y, double w, double h, bool stringCut,
                    bool upperOpen);
// Its body and doors alone, without the shadow on the floor.
void cupboardBody(cairo_t* cr, double x, double y, double w, double h, bool stringCut,
                  bool upperOpen);

}  // namespace room_one
