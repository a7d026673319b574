/*
 * Draws the shared pieces of the room pictures with cairo on an 800-wide canvas: the wall
 * backdrop, a perspective tiled floor, wall tiles, outlines, cupboard doors, chrome, a padlock,
 * sneakers and a toilet roll. wallBackdrop stacks wall, ceiling band and skirting, then hands off
 * to tiledFloor. The helpers that clip, translate or scale wrap that work in
 * cairo_save/cairo_restore, so the caller's clip and transform come back unchanged.
 */
#include "room_two_kit.h"

#include <algorithm>
#include <cmath>

namespace roomtwo {

void wallBackdrop(cairo_t* cr) {
    fillGradient(cr, 0, 0, 800, kFloorLine, shade(kWall, 0.12), shade(kWall, -0.05));
    fillRect(cr, 0, 0, 800, 14, kCeiling);
    // A darker 4 px strip just under the 14 px ceiling band, at y 14..18.
    fillRect(cr, 0, 14, 800, 4, shade(kWall, -0.12));
    // Skirting from kFloorLine down 12 px, so 300..312, which is where the floor below begins.
    fillGradient(cr, 0, kFloorLine, 800, 12, shade(kWall, -0.18), shade(kWall, -0.28));
    // Floor from 312 to the canvas bottom at 400, with joints vanishing towards the centre x 400.
    tiledFloor(cr, 312, 400, 400, kFloor, kGrout);
}

void tiledFloor(cairo_t* cr, double y0, double y1, double vanishX, Rgb tile, Rgb grout) {
    fillGradient(cr, 0, y0, 800, y1 - y0, shade(tile, 0.06), shade(tile, -0.06));
    // The clip keeps joints and the last row, which are drawn past y1 and past the canvas sides,
    // inside the floor band.
    cairo_save(cr);
    cairo_rectangle(cr, 0, y0, 800, y1 - y0);
    cairo_clip(cr);
    setColour(cr, grout);
    cairo_set_line_width(cr, 2);
    // rows get further apart towards the viewer
    for (double t = 0.18; t < 1.0; t += 0.2) {
        // Squaring t spreads rows out: with y0 312 and y1 400, t 0.18, 0.38, 0.58 and 0.78 give
        // about 315.6, 327.9, 349.0 and 378.9, and t 0.98 lands at 417.6, below y1, where the clip
        // hides it.
        double y = y0 + (y1 - y0) * t * t * 1.25;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y);
    }
    cairo_stroke(cr);
    // joints run towards a point far behind the wall
    const double vy = y0 - 260;
    for (double x = -1600; x <= 2400; x += 70) {
        double dx = x - vanishX;
        // Each joint is scaled about vanishX by its distance below vy: at y0 the factor is
        // 260/600. A 70 px step therefore starts about 30 px apart, so the wide x range is needed
        // to cover the band.
        cairo_move_to(cr, vanishX + dx * (y0 - vy) / 600.0, y0);
        // The end point lies 200 px below y1 so every joint crosses the whole clipped band. For y0
        // 312 and y1 400 the factor there is 548/600, about 64 px apart.
        cairo_line_to(cr, vanishX + dx * (y1 + 200 - vy) / 600.0, y1 + 200);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void wallTiles(cairo_t* cr, double x, double y, double w, double h, double size, Rgb tile) {
    fillGradient(cr, x, y, w, h, shade(tile, 0.08), shade(tile, -0.04));
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColour(cr, shade(tile, -0.12));
    cairo_set_line_width(cr, 1.5);
    // Lines start one tile in from the edge and stop before the far edge, so only inner joints are
    // drawn.
    for (double gx = x + size; gx < x + w; gx += size) {
        cairo_move_to(cr, gx, y);
        cairo_line_to(cr, gx, y + h);
    }
    for (double gy = y + size; gy < y + h; gy += size) {
        cairo_move_to(cr, x, gy);
        cairo_line_to(cr, x + w, gy);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void outline(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c,
             double width, double alpha) {
    roundedRect(cr, x, y, w, h, radius);
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void cupboardDoor(cairo_t* cr, double x, double y, double w, double h, Rgb c, double handleX,
                  double handleY) {
    roundedRect(cr, x, y, w, h, 4);
    // Relies on the rounded path from the line above still being current.
    fillPathGradient(cr, y, y + h, shade(c, 0.1), shade(c, -0.08));
    outline(cr, x, y, w, h, 4, shade(c, -0.45), 1.5, 0.8);
    // The inner bevel is inset 8 px on each side, so w and h need to exceed 16.
    outline(cr, x + 8, y + 8, w - 16, h - 16, 3, shade(c, -0.25), 1.5, 0.6);
    // An 8 x 32 handle centred on (handleX, handleY).
    chromeRect(cr, handleX - 4, handleY - 16, 8, 32, 4);
}

void chromeRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.96, 0.97);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.70, 0.73, 0.77);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.52, 0.55, 0.60);
    roundedRect(cr, x, y, w, h, radius);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source keeps its own reference, so the pattern can be released once filled.
    cairo_pattern_destroy(p);
    outline(cr, x, y, w, h, radius, kLine, 1.2, 0.5);
}

void greenPadlock(cairo_t* cr, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // shackle
    cairo_arc(cr, 0, -16, 13, M_PI, 2 * M_PI);
    cairo_line_to(cr, 13, -4);
    // The left leg is a separate subpath, so the shackle stays open at the bottom.
    cairo_move_to(cr, -13, -4);
    cairo_line_to(cr, -13, -16);
    cairo_set_line_width(cr, 6);
    setColour(cr, rgb(0xA9AFB6));
    cairo_stroke(cr);
    roundedRect(cr, -20, -6, 40, 34, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -6, 0, 28);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.40, 0.88, 0.48);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.10, 0.58, 0.22);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    outline(cr, -20, -6, 40, 34, 6, rgb(0x14501F), 1.5, 0.9);
    cairo_arc(cr, 0, 8, 4, 0, 2 * M_PI);
    setColour(cr, rgb(0x0E3A16));
    cairo_fill(cr);
    fillRect(cr, -1.5, 8, 3, 10, rgb(0x0E3A16));
    cairo_restore(cr);
}

void sneakers(cairo_t* cr, double x, double y, double w, double h) {
    // two shoes side by side, toes towards the viewer (down)
    const double sw = w * 0.44;
    for (int i = 0; i < 2; ++i) {
        // The first shoe sits at x and the second is pushed flush to the right edge. For w 100, sw
        // is 44 and the second starts at x+56.
        double sx = x + i * (w - sw);
        floorShadow(cr, sx + sw / 2 + 3, y + h * 0.56, sw * 0.55, h * 0.48, 0.25);
        cairo_save(cr);
        cairo_translate(cr, sx + sw / 2, y + h / 2);
        // Tilts the shoes by plus and minus 0.06 rad so the toes splay apart.
        cairo_rotate(cr, i == 0 ? 0.06 : -0.06);
        double hw = sw / 2 - 4, hh = h / 2 - 6;
        // sole
        cairo_save(cr);
        // The unit circle is scaled only while the path is built. cairo keeps paths in device
        // space, so after restore the ellipse stays but later line widths are unscaled.
        cairo_scale(cr, hw, hh);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, rgb(0xF5F2EA));
        cairo_fill(cr);
        // upper
        cairo_save(cr);
        cairo_scale(cr, hw * 0.86, hh * 0.9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, -hh, 0, hh);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.52, 0.25);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.80, 0.35, 0.14);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // opening at the heel and laces over the instep
        cairo_save(cr);
        cairo_translate(cr, 0, -hh * 0.45);
        cairo_scale(cr, hw * 0.5, hh * 0.3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, rgb(0x3A2A22));
        cairo_fill(cr);
        setColour(cr, rgb(0xFFFFFF));
        cairo_set_line_width(cr, std::max(1.5, hw * 0.08));
        for (int k = 0; k < 4; ++k) {
            double ly = -hh * 0.05 + k * hh * 0.14;
            cairo_move_to(cr, -hw * 0.35, ly);
            cairo_line_to(cr, hw * 0.35, ly);
        }
        cairo_stroke(cr);
        // a teal stripe along the side
        cairo_save(cr);
        cairo_scale(cr, hw * 0.86, hh * 0.9);
        // A quarter-pi to three-quarter-pi arc is the lower, toe-ward side of the ellipse, since y
        // points down.
        cairo_arc(cr, 0, 0, 1, 0.25 * M_PI, 0.75 * M_PI);
        cairo_restore(cr);
        setColour(cr, rgb(0x2AA198));
        cairo_set_line_width(cr, std::max(2.0, hw * 0.12));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void toiletRoll(cairo_t* cr, double cx, double baseY, double r) {
    const double h = r * 2.1;
    fillGradient(cr, cx - r, baseY - h, 2 * r, h, rgb(0xFFFFFF), rgb(0xE2E2DE));
    cairo_save(cr);
    cairo_translate(cr, cx, baseY - h);
    // The roll's top face is a flattened ellipse centred on the top edge of the body.
    cairo_scale(cr, r, r * 0.32);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, rgb(0xF7F7F4));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, baseY - h);
    // A smaller, darker ellipse on the same centre forms the cardboard core.
    cairo_scale(cr, r * 0.32, r * 0.11);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, rgb(0xB59B7A));
    cairo_fill(cr);
    outline(cr, cx - r, baseY - h, 2 * r, h, 1, kLine, 1, 0.35);
}

}  // namespace roomtwo
