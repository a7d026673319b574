// The tall window with the letter blocks on its sill, the mouse hole beside
// it, and the ceiling where the green key is taped up.
#include <cmath>
#include <optional>
#include <utility>

#include "id_pass.h"
#include "room_one_views.h"

namespace room_one {

// View 14: the window up close; the mouse hole low on the wall at its left.
void paintWindow(cairo_t* cr, const Switches&) {
    fillGradient(cr, 0, 0, 800, 352, Wall, WallLow);
    fillRect(cr, 0, 342, 800, 12, Skirting);
    floorPlanks(cr, 354);
    std::optional<ObjectScope> window(std::in_place, cr, obj::Window);
    fillRect(cr, 196, 22, 338, 250, rgb(0xF7F4EE));
    windowLandscape(cr, 208, 34, 314, 230);
    strokeLine(cr, 365, 34, 365, 264, rgb(0xF7F4EE), 7);
    for (double cx : {144.0, 534.0}) {
        ObjectScope curtain(cr, obj::Curtains);
        fillGradient(cr, cx, 14, 56, 256, rgb(0xE9B6A0), rgb(0xD99A82));
        for (int i = 1; i < 5; ++i)
            strokeLine(cr, cx + i * 11, 16, cx + i * 11, 268, rgb(0xC98370), 1.5, 0.6);
    }
    fillRect(cr, 132, 8, 470, 7, rgb(0x8C6A4B));  // curtain rail
    fillPolygon(cr, rgb(0xFBF8F2), {196, 262, 534, 262, 546, 284, 184, 284});
    fillRect(cr, 184, 284, 362, 6, shade(Wall, -0.2));
    letterBlocks(cr, 246, 270, 46, 14);
    window.reset();
    // The mouse hole in the skirting, dark inside, as big as a player can
    // spot it from here.
    ObjectScope corner(cr, obj::WindowCorner);
    cairo_new_path(cr);
    cairo_move_to(cr, 128, 353);
    cairo_line_to(cr, 128, 322);
    cairo_arc(cr, 166, 322, 38, M_PI, 0);
    cairo_line_to(cr, 204, 353);
    cairo_close_path(cr);
    setColour(cr, rgb(0x140D08));
    cairo_fill(cr);
    for (auto [cx, cy] : {std::pair{150.0, 360.0}, {166.0, 364.0}, {184.0, 361.0}})
        fillEllipse(cr, cx, cy, 3, 2, rgb(0xE8D7A8));
}

// View 15: the mouse hole up close.
void paintMouseHole(cairo_t* cr, const Switches&) {
    fillGradient(cr, 0, 0, 800, 270, Wall, WallLow);
    fillGradient(cr, 0, 200, 800, 70, shade(Skirting, 0.15), Skirting);
    floorPlanks(cr, 270);
    cairo_new_path(cr);
    cairo_move_to(cr, 300, 271);
    cairo_line_to(cr, 300, 180);
    cairo_arc(cr, 400, 180, 100, M_PI, 0);
    cairo_line_to(cr, 500, 271);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(400, 240, 10, 400, 220, 130);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.02, 0.01, 0.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.13, 0.08);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 6; ++i)  // crumbs in front of the hole
        fillEllipse(cr, 360 + i * 17, 292 + (i % 3) * 11, 4, 3, rgb(0xE8D7A8));
}

// View 20: looking up at the ceiling; the green key taped next to the light.
void paintCeiling(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 330, shade(Ceiling, -0.05), Ceiling);
    fillGradient(cr, 0, 330, 800, 70, shade(Wall, 0.2), Wall);
    fillRect(cr, 0, 324, 800, 12, shade(Wall, 0.3));  // crown moulding
    strokeLine(cr, 0, 336.5, 800, 336.5, shade(Wall, -0.2), 1);
    // The round ceiling light.
    {
        ObjectScope light(cr, obj::CeilingLight);
        fillEllipse(cr, 270, 186, 96, 44, shade(Ceiling, -0.15));
        fillEllipse(cr, 270, 180, 90, 40, rgb(0xFFFFFF));
        fillEllipse(cr, 270, 180, 60, 24, rgb(0xFFF9DF));
    }
    if (s.greenKeyTaken) return;
    ObjectScope key(cr, obj::GreenKey);
    cairo_save(cr);
    cairo_translate(cr, 420, 104);
    cairo_rotate(cr, -0.3);
    fillEllipse(cr, 0, 0, 14, 14, GreenKeyColour);
    fillEllipse(cr, 0, 0, 6, 6, shade(Ceiling, -0.05));
    fillRect(cr, 12, -4, 40, 8, GreenKeyColour);
    fillRect(cr, 40, 4, 5, 8, GreenKeyColour);
    fillRect(cr, 48, 4, 4, 10, GreenKeyColour);
    fillRect(cr, 20, -8, 16, 16, rgb(0xFFFFE0));  // a strip of tape across the shank
    cairo_restore(cr);
}

}  // namespace room_one
