/*
 * Draws Pomurin's pieces straight onto the context, each function building, filling or stroking
 * its own paths. They leave their last colour and line width set, and with roundSmile the face
 * leaves the round line cap on for later strokes.
 */
#include "pomurin.h"

#include <cmath>

void pomurinBall(cairo_t* cr, double cx, double cy, double r) {
    // fluffy outline: many small bumps around the ball
    const int bumps = 22;
    // Each bump is filled right after its arc, which clears the path, so the next arc gets no
    // joining line. Bumps sit at 0.86 r with radius 0.2 r and reach 1.06 r, and the 0.9 r body
    // then covers their inner parts.
    for (int i = 0; i < bumps; ++i) {
        double a = i * 2 * M_PI / bumps;
        cairo_arc(cr, cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86, r * 0.2, 0,
                  2 * M_PI);
        setColour(cr, shade(kPom, -0.08));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
    // The gradient starts at a small circle up and left of the centre and ends at radius r.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    Rgb light = shade(kPom, 0.55), dark = shade(kPom, -0.1);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void pomurinSprout(cairo_t* cr, double cx, double cy, double r, double stem, double leafRx,
                   double leafRy) {
    cairo_move_to(cr, cx, cy - r * 0.95);
    cairo_curve_to(cr, cx - r * 0.05, cy - r * 1.15, cx + r * 0.1, cy - r * 1.2, cx + r * 0.05,
                   cy - r * 1.3);
    setColour(cr, rgb(0x4F9D5B));
    cairo_set_line_width(cr, r * stem);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + r * 0.15, cy - r * 1.3);
    // The leaf is built under a -0.5 rad turn, counter-clockwise on screen. The restore undoes the
    // turn but keeps the path, and the fill reuses the stem's green.
    cairo_rotate(cr, -0.5);
    ellipsePath(cr, 0, 0, r * leafRx, r * leafRy);
    cairo_restore(cr);
    cairo_fill(cr);
}

void pomurinFace(cairo_t* cr, double cx, double cy, double r, const PomurinFace& face) {
    constexpr Rgb ink = rgb(0x2B1E24);
    for (int side : {-1, 1}) {
        const double eyeX = cx + side * r * face.eyeApart;
        if (face.eyesShut) {
            // Angles from 1.1 to 1.9 pi lie above the centre in cairo's y-down space, so a shut
            // eye is an upward bow. eyeDx and eyeDy are not used for it.
            cairo_arc(cr, eyeX, cy - r * 0.05, r * face.eyeR, M_PI * 1.1, M_PI * 1.9);
            setColour(cr, ink);
            cairo_set_line_width(cr, r * 0.06);
            cairo_stroke(cr);
        } else {
            cairo_arc(cr, eyeX + r * face.eyeDx, cy + r * face.eyeDy, r * face.eyeR, 0, 2 * M_PI);
            setColour(cr, ink);
            cairo_fill(cr);
            // The gleam is placed from eyeX, not from the moved eye.
            cairo_arc(cr, eyeX + r * face.gleamDx, cy + r * face.gleamDy, r * face.gleamR, 0,
                      2 * M_PI);
            setColour(cr, rgb(0xFFFFFF));
            cairo_fill(cr);
        }
        fillEllipse(cr, cx + side * r * face.cheekApart, cy + r * face.cheekDy, r * face.cheekRx,
                    r * face.cheekRy, rgb(0xF0607E), 0.6);
    }
    // Angles from 0.1 to 0.9 pi run below the centre, so the arc curves down.
    cairo_arc(cr, cx + r * face.smileDx, cy + r * face.smileDy, r * face.smileR, 0.1 * M_PI,
              0.9 * M_PI);
    setColour(cr, ink);
    cairo_set_line_width(cr, r * face.smileWidth);
    if (face.roundSmile) cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}
