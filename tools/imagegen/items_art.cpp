/*
 * Paints every item form in its own card units around the origin, with most shapes staying within
 * about ±100 units. kForms holds one row per form with its painter and its card pose.
 * paintItemForm and cardPose index that table by the form's value, so the two static_asserts make
 * sure it has exactly one row per form and that the rows are in form order. placeItemForm adds the
 * translation, rotation and scale on top of a painter. The painters share helpers for shaded
 * fills, outlines, highlights and text, and wireShapePath gives the wire's shape to both the
 * shaped-wire form and the crayon picture.
 */
#include "items_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "paint.h"

namespace {

constexpr Rgb kOutline = rgb(0x3A3A40);
constexpr Rgb kSteel = rgb(0xC4CAD2);
constexpr Rgb kWire = rgb(0xB8BCC2);

// Strokes and so uses up the current path, so it is always the last step on a shape. It defaults
// to 3 units of kOutline at 0.8 alpha.
void strokeOutline(cairo_t* cr, double width = 3, Rgb c = kOutline, double alpha = 0.8) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills the current path with a top-to-bottom gradient around one colour
// (light from above) and keeps the path.
void fillShaded(cairo_t* cr, Rgb c, double y0, double y1, double light = 0.25, double dark = -0.2) {
    // The gradient runs along y only, from y0 to y1 in the current user space, so callers pass
    // their shape's own top and bottom. For example, the dye's liquid passes -6 and 92.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb a = shade(c, light), b = shade(c, dark);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    // Preserving the path lets the caller stroke the same outline next. The pattern can be
    // released here because set_source keeps its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void shine(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.45) {
    // The radius is half the shorter side, so the ends are fully round. A 10 x 100 highlight gets
    // radius 5.
    roundedRect(cr, x, y, w, h, std::min(w, h) / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void text(cairo_t* cr, const char* s, double size, double x, double y, Rgb c, bool bold = true) {
    char font[64];
    // Builds a font description such as "... Bold 19px". The size is cut to a whole pixel, so 19.5
    // becomes 19.
    std::snprintf(font, sizeof font, "Noto Sans CJK JP %s %dpx", bold ? "Bold" : "Regular",
                  static_cast<int>(size));
    drawLabel(cr, s, font, x, y, c, true);
}

void dye(cairo_t* cr) {
    // A small glass bottle: clear glass, red liquid, white label, dark cap.
    roundedRect(cr, -48, -38, 96, 134, 20);
    setColour(cr, rgb(0xE8F2F6), 0.9);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3, rgb(0x5A6E78));
    // The liquid sits 4 units inside the glass on each side, so the clear rim shows around it.
    roundedRect(cr, -44, -6, 88, 98, 16);
    fillShaded(cr, rgb(0xC8102E), -6, 92, 0.15, -0.3);
    // Drops the liquid outline that fillShaded kept, so the surface band does not fill it again.
    cairo_new_path(cr);
    fillRect(cr, -44, -6, 88, 5, shade(rgb(0xC8102E), 0.35));
    roundedRect(cr, -20, -66, 40, 30, 6);
    setColour(cr, rgb(0xE8F2F6), 0.9);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3, rgb(0x5A6E78));
    // The cap overlaps the neck's top two units (-66 to -64), so no seam shows between them.
    roundedRect(cr, -26, -98, 52, 34, 7);
    fillShaded(cr, rgb(0x3A2A2E), -98, -64, 0.3, -0.2);
    strokeOutline(cr, 2);
    roundedRect(cr, -36, 18, 72, 46, 5);
    setColour(cr, rgb(0xFFFFFF));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2, rgb(0x9A9A9A));
    text(cr, "着色液", 19, 0, 34, rgb(0xC8102E));
    cairo_set_line_width(cr, 2.5);
    setColour(cr, rgb(0x9A9A9A));
    cairo_move_to(cr, -24, 52);
    cairo_line_to(cr, 24, 52);
    cairo_stroke(cr);
    shine(cr, -38, -28, 10, 100, 0.5);
}

void scissors(cairo_t* cr) {
    // Blades to the right, red finger rings to the left, a screw at the pivot.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, -30, side * 16);
        cairo_line_to(cr, 100, side * 2.5);
        cairo_line_to(cr, 96, side * -3);
        cairo_line_to(cr, -18, side * -8);
        cairo_close_path(cr);
        fillShaded(cr, kSteel, -14, 14, 0.45, -0.25);
        strokeOutline(cr, 2.5);
    }
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // The ring is a circle scaled 1.25 in x: 30 by 24 outside and about 16 by 13 inside.
        // Restoring before filling keeps the later stroke width unstretched.
        cairo_translate(cr, -66, side * 30);
        cairo_scale(cr, 1.25, 1);
        cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, -66, side * 30);
        cairo_scale(cr, 1.25, 1);
        cairo_arc_negative(cr, 0, 0, 13, 2 * M_PI, 0);
        cairo_restore(cr);
        // With even-odd the inner ring becomes a hole. Winding is restored afterwards so later
        // fills are not affected.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // For side -1 the gradient runs from -54 to -6, the ring's own height.
        fillShaded(cr, rgb(0xD03A3A), side * 30 - 24, side * 30 + 24, 0.3, -0.25);
        strokeOutline(cr, 2.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The red shank joins the ring to the blade near the pivot.
        cairo_move_to(cr, -40, side * 20);
        cairo_line_to(cr, -18, side * 9);
        cairo_set_line_width(cr, 14);
        setColour(cr, rgb(0xD03A3A));
        cairo_stroke(cr);
    }
    // The pivot screw is drawn last so it sits over both blades.
    cairo_arc(cr, -20, 0, 7, 0, 2 * M_PI);
    fillShaded(cr, rgb(0x8A9098), -7, 7);
    strokeOutline(cr, 2);
}

void capsule(cairo_t* cr) {
    // A gacha capsule: red lower half, see-through light blue upper half.
    const double r = 82;
    // With y pointing down, angles 0 to π sweep the lower half.
    cairo_arc(cr, 0, 0, r, 0, M_PI);
    cairo_close_path(cr);
    fillShaded(cr, rgb(0xE0483E), 0, r, 0.1, -0.3);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    setColour(cr, rgb(0xBFE3F7), 0.85);
    cairo_fill(cr);
    // a folded paper seen through the clear half
    cairo_save(cr);
    cairo_rotate(cr, -0.2);
    // The paper is painted over the translucent blue, then tinted again at 0.35 below, so it looks
    // as if it lies behind the plastic.
    fillRect(cr, -26, -34, 50, 30, rgb(0xFFFFFF));
    cairo_restore(cr);
    cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    setColour(cr, rgb(0xA9D8F2), 0.35);
    cairo_fill(cr);
    // An 8-unit dark band marks the seam between the halves.
    fillRect(cr, -r, -4, 2 * r, 8, shade(rgb(0xE0483E), -0.35));
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    strokeOutline(cr, 3);
    cairo_save(cr);
    cairo_translate(cr, -38, -44);
    cairo_rotate(cr, -0.7);
    shine(cr, -22, -8, 44, 16, 0.75);
    cairo_restore(cr);
}

void keyShape(cairo_t* cr, Rgb c) {
    // Round bow with a hole on the left, shaft and bit to the right.
    cairo_arc(cr, -58, 0, 38, 0, 2 * M_PI);
    // The separate sub-path keeps the hole unjoined to the bow. Even-odd then leaves a 15-unit
    // hole in the 38-unit bow.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, -58, 0, 15, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillShaded(cr, c, -38, 38, 0.35, -0.25);
    strokeOutline(cr, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    // The shaft starts at -22, inside the bow's right edge at -58 + 38 = -20, so no gap shows. The
    // bit hangs two teeth, at 52–66 down to 32 and 76–90 down to 30.
    cairo_move_to(cr, -22, -8);
    cairo_line_to(cr, 96, -8);
    cairo_line_to(cr, 96, 8);
    cairo_line_to(cr, 90, 8);
    cairo_line_to(cr, 90, 30);
    cairo_line_to(cr, 76, 30);
    cairo_line_to(cr, 76, 20);
    cairo_line_to(cr, 66, 20);
    cairo_line_to(cr, 66, 32);
    cairo_line_to(cr, 52, 32);
    cairo_line_to(cr, 52, 8);
    cairo_line_to(cr, -22, 8);
    cairo_close_path(cr);
    fillShaded(cr, c, -8, 32, 0.35, -0.25);
    strokeOutline(cr, 3);
    shine(cr, -84, -22, 22, 8, 0.55);
    shine(cr, -10, -6, 90, 4, 0.5);
}

void banknote(cairo_t* cr) {
    roundedRect(cr, -96, -52, 192, 104, 5);
    fillShaded(cr, rgb(0xCFD9B8), -52, 52, 0.15, -0.1);
    strokeOutline(cr, 2.5, rgb(0x6F7D5A));
    roundedRect(cr, -86, -42, 172, 84, 4);
    strokeOutline(cr, 2, rgb(0x8A9A70));
    cairo_save(cr);
    // The oval watermark is 30 scaled 0.8 in x, so it is 48 wide by 60 high.
    cairo_translate(cr, 48, 2);
    cairo_scale(cr, 0.8, 1);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, rgb(0xB7C49C));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2, rgb(0x8A9A70));
    text(cr, "1000", 38, -32, -4, rgb(0x4E5C3A));
    text(cr, "日本銀行券", 13, -32, 28, rgb(0x5E6C48), false);
}

void hammer(cairo_t* cr) {
    // Wooden handle along x, dark steel head standing across it on the right.
    roundedRect(cr, -100, -10, 170, 20, 9);
    fillShaded(cr, rgb(0xA8713A), -10, 10, 0.3, -0.3);
    strokeOutline(cr, 2.5);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, shade(rgb(0xA8713A), -0.35), 0.6);
    cairo_move_to(cr, -90, -2);
    cairo_curve_to(cr, -50, -5, -20, 3, 40, -1);
    cairo_stroke(cr);
    // The head (52 to 92) covers the handle's end (to 70), so the handle seems to enter it.
    roundedRect(cr, 52, -44, 40, 88, 6);
    fillShaded(cr, rgb(0x4A4F55), -44, 44, 0.35, -0.3);
    strokeOutline(cr, 2.5, rgb(0x22252A));
    // A light band marks the striking face on top of the head.
    fillRect(cr, 52, -44, 40, 8, shade(rgb(0x4A4F55), 0.4));
    shine(cr, 57, -30, 7, 55, 0.3);
}

void pliers(cairo_t* cr) {
    // Steel jaws to the right, blue handles spreading to the left.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, side * 10);
        cairo_line_to(cr, -98, side * 34);
        cairo_line_to(cr, -100, side * 18);
        cairo_line_to(cr, -8, side * 1);
        cairo_close_path(cr);
        // Round joins soften the handles' sharp points at -98 and -100.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillShaded(cr, rgb(0x2F6FD0), side * 10 - 14, side * 10 + 14, 0.3, -0.25);
        strokeOutline(cr, 2.5);
    }
    // The jaws are drawn after the handles and cover their ends where they meet.
    cairo_move_to(cr, -14, -13);
    cairo_line_to(cr, 30, -12);
    cairo_line_to(cr, 86, -5);
    cairo_line_to(cr, 86, 5);
    cairo_line_to(cr, 30, 12);
    cairo_line_to(cr, -14, 13);
    cairo_close_path(cr);
    fillShaded(cr, kSteel, -13, 13, 0.4, -0.3);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, 30, 0);
    cairo_line_to(cr, 86, 0);
    strokeOutline(cr, 2);
    // Four grip ridges at x 44, 54, 64 and 74 are stroked together, thin and faint.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 44 + i * 10, -8);
        cairo_line_to(cr, 44 + i * 10, 8);
    }
    strokeOutline(cr, 1, kOutline, 0.5);
    cairo_arc(cr, 4, 0, 8, 0, 2 * M_PI);
    fillShaded(cr, rgb(0x8A9098), -8, 8);
    strokeOutline(cr, 2);
}

void cup(cairo_t* cr, ItemForm form) {
    // The pen stand: a blue ceramic mug with one white band and a handle.
    const Rgb blue = PenStandBlue;
    // The handle is the right half of a circle, reaching x 84. It is drawn before the body, which
    // covers it from x 56 inward.
    cairo_new_path(cr);
    cairo_arc(cr, 48, 10, 36, -M_PI / 2, M_PI / 2);
    setColour(cr, kOutline, 0.8);
    cairo_set_line_width(cr, 22);
    cairo_stroke_preserve(cr);
    setColour(cr, shade(blue, -0.1));
    // A 15-wide colour stroke over the 22-wide dark one leaves a 3.5-unit outline on each side.
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
    cairo_move_to(cr, -56, -62);
    cairo_line_to(cr, -56, 84);
    cairo_curve_to(cr, -56, 100, 56, 100, 56, 84);
    cairo_line_to(cr, 56, -62);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-56, 0, 56, 0);
    Rgb a = shade(blue, 0.25), b = shade(blue, -0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    // A stop at 0.35 keeps the true blue left of centre, so the light seems to come from the left.
    cairo_pattern_add_color_stop_rgb(p, 0.35, blue.r, blue.g, blue.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr, 3);
    // The band starts 1.5 units inside each side, so the body's outline stays visible over it.
    fillRect(cr, -54.5, 10, 109, 20, rgb(0xF6F8FA));
    cairo_move_to(cr, -56, 10);
    cairo_line_to(cr, 56, 10);
    cairo_move_to(cr, -56, 30);
    cairo_line_to(cr, 56, 30);
    strokeOutline(cr, 1.5, kOutline, 0.4);
    // rim and what the cup holds
    cairo_save(cr);
    cairo_translate(cr, 0, -62);
    cairo_scale(cr, 56, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, shade(blue, 0.35));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 3);
    cairo_save(cr);
    cairo_translate(cr, 0, -61);
    cairo_scale(cr, 48, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // Water and red water fill the inner ellipse with their colour. Only the empty form shows the
    // mug's darkened inside, and only the filled forms get a shine on the surface.
    Rgb inside = form == ItemForm::CupWater      ? rgb(0x9FD3F0)
                 : form == ItemForm::CupRedWater ? rgb(0xD0323C)
                                                 : shade(blue, -0.55);
    setColour(cr, inside);
    cairo_fill(cr);
    if (form != ItemForm::CupEmpty) shine(cr, -30, -66, 26, 5, 0.6);
    shine(cr, -46, -46, 9, 120, 0.3);
}

void pencil(cairo_t* cr) {
    // Yellow hexagonal pencil: pink eraser on the left, sharpened tip on the right.
    roundedRect(cr, -100, -12, 22, 24, 5);
    fillShaded(cr, rgb(0xF29AB0), -12, 12);
    strokeOutline(cr, 2);
    fillRect(cr, -80, -13, 16, 26, rgb(0xC9CDD3));
    cairo_rectangle(cr, -80, -13, 16, 26);
    strokeOutline(cr, 2);
    cairo_rectangle(cr, -64, -13, 132, 26);
    fillShaded(cr, rgb(0xF2C230), -13, 13, 0.3, -0.25);
    strokeOutline(cr, 2);
    // A light stripe and a dark stripe along the body hint at its hexagonal facets.
    fillRect(cr, -64, -5, 132, 3, shade(rgb(0xF2C230), 0.45));
    fillRect(cr, -64, 5, 132, 3, shade(rgb(0xF2C230), -0.2));
    cairo_move_to(cr, 68, -13);
    cairo_line_to(cr, 100, 0);
    cairo_line_to(cr, 68, 13);
    cairo_close_path(cr);
    setColour(cr, rgb(0xE9C99A));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_move_to(cr, 89, -4.5);
    cairo_line_to(cr, 100, 0);
    cairo_line_to(cr, 89, 4.5);
    cairo_close_path(cr);
    setColour(cr, rgb(0x333333));
    cairo_fill(cr);
}

// Strokes the same path three times: a dark edge 3 units wider, the wire itself, then a thin
// highlight at 0.3 of the width. At the default 7 these are 10, 7 and 2.1 units.
void strokeWire(cairo_t* cr, double width = 7) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, shade(kWire, -0.45));
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    setColour(cr, kWire);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_translate(cr, -1, -1.5);
    setColour(cr, rgb(0xF2F4F6), 0.8);
    cairo_set_line_width(cr, width * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void wireStraight(cairo_t* cr) {
    // A length of wire, loosely coiled.
    for (int i = 0; i <= 120; ++i) {
        // Takes 121 points along t from 0 to 1. x goes from -80 to 80 plus a cosine swing of 26
        // over 2.5 turns, which makes loops. The endpoints land at (-106, -3) and (106, 3).
        double t = i / 120.0;
        double x = -80 + 160 * t + 26 * std::cos(5 * M_PI * t + M_PI);
        double y = 30 * std::sin(5 * M_PI * t + M_PI) + 6 * (t - 0.5);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    strokeWire(cr);
}

void wireBentOnce(cairo_t* cr) {
    // One simple U-bend.
    cairo_move_to(cr, -92, -24);
    cairo_line_to(cr, 66, -24);
    cairo_arc(cr, 66, 0, 24, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, -40, 24);
    strokeWire(cr);
}

void memoPaper(cairo_t* cr, Rgb paper) {
    roundedRect(cr, -88, -88, 176, 176, 4);
    fillShaded(cr, paper, -88, 88, 0.1, -0.06);
    strokeOutline(cr, 2, rgb(0x9A9A9A));
    // A 28-unit triangle in the lower right corner, darker, reads as a folded corner.
    cairo_move_to(cr, 88, 60);
    cairo_line_to(cr, 60, 88);
    cairo_line_to(cr, 88, 88);
    cairo_close_path(cr);
    setColour(cr, shade(paper, -0.15));
    cairo_fill(cr);
}

void numberMemo(cairo_t* cr, bool revealed) {
    cairo_save(cr);
    cairo_rotate(cr, -0.05);
    memoPaper(cr, rgb(0xFFFFFF));
    cairo_save(cr);
    cairo_rotate(cr, -0.06);
    // When revealed, the number moves up from -6 to -30 to make room for the second line at 48.
    // The nested rotations add up to -0.11 radians for it.
    text(cr, "5736", 72, 0, revealed ? -30 : -6, rgb(0x1A1A1A));
    cairo_restore(cr);
    if (revealed) text(cr, "ベッド裏", 40, 0, 48, rgb(0xD0202A));
    cairo_restore(cr);
}

void redMemo(cairo_t* cr, bool revealed) {
    cairo_save(cr);
    cairo_rotate(cr, 0.04);
    memoPaper(cr, rgb(0xF8D8DE));
    if (revealed) {
        // the pencil-rubbed patch, with the pressed-in letters left white
        for (int i = 0; i < 26; ++i) {
            double y = 6 + i * 3.2;
            cairo_move_to(cr, -70 + (i % 3) * 3, y);
            cairo_line_to(cr, 70 - (i % 2) * 4, y - 10);
        }
        setColour(cr, rgb(0x6E6E74), 0.55);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        roundedRect(cr, -66, 4, 132, 74, 10);
        setColour(cr, rgb(0x7A7A80), 0.75);
        cairo_fill(cr);
        text(cr, "天井", 52, 0, 40, rgb(0xFFFFFF));
    }
    // Once revealed, the large character shrinks from 120 to 84 and rises from -4 to -40, clear of
    // the rubbed patch.
    text(cr, "逆", revealed ? 84 : 120, 0, revealed ? -40 : -4, rgb(0xD01A24));
    cairo_restore(cr);
}

void battery(cairo_t* cr) {
    // An AA cell lying along x, plus end (gold cap) to the right.
    roundedRect(cr, 88, -10, 12, 20, 3);
    fillShaded(cr, rgb(0xD9B44A), -10, 10, 0.4, -0.3);
    strokeOutline(cr, 2);
    roundedRect(cr, -90, -30, 180, 60, 8);
    fillShaded(cr, BatteryGreen, -30, 30, 0.3, -0.35);
    strokeOutline(cr, 2.5);
    // The gold cap band (60 to 90) lies over the green body. The grey stripe at -90 marks the flat
    // negative end.
    cairo_rectangle(cr, 60, -30, 30, 60);
    fillShaded(cr, rgb(0xD4A93A), -30, 30, 0.4, -0.3);
    strokeOutline(cr, 2);
    fillRect(cr, -90, -30, 6, 60, rgb(0xA9AEB5));
    text(cr, "+", 34, 44, -3, rgb(0xF2F2F2));
    text(cr, "1.5V", 22, -22, -2, rgb(0xE8F0EA));
    shine(cr, -80, -24, 136, 7, 0.35);
}

void pictureCard(cairo_t* cr) {
    // A child's crayon drawing of the wire's shape on a small white card.
    roundedRect(cr, -96, -70, 192, 140, 6);
    fillShaded(cr, rgb(0xFFFFFF), -70, 70, 0.0, -0.06);
    strokeOutline(cr, 2, rgb(0x9A9A9A));
    // Building the shared wire path under a 0.85 scale, then restoring, shrinks the shape but not
    // the 7-unit crayon stroke. This keeps the card's drawing matched to the shaped-wire form.
    cairo_save(cr);
    cairo_translate(cr, 0, -4);
    cairo_scale(cr, 0.85, 0.85);
    wireShapePath(cr);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, rgb(0x2A4FA0), 0.9);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // a little crayon sun in the corner
    cairo_arc(cr, 70, -46, 10, 0, 2 * M_PI);
    setColour(cr, rgb(0xF2A81D));
    cairo_fill(cr);
    // Eight rays, one every 45°, run from radius 14 to 20 around the sun's 10-unit disc, and are
    // stroked together in the sun's colour.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, 70 + 14 * std::cos(a), -46 + 14 * std::sin(a));
        cairo_line_to(cr, 70 + 20 * std::cos(a), -46 + 20 * std::sin(a));
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void wireShapePath(cairo_t* cr) {
    // ring on the left, shaft, three square teeth hanging from the right end
    cairo_new_sub_path(cr);
    cairo_arc(cr, -76, 0, 18, 0, 2 * M_PI);
    cairo_move_to(cr, -58, 0);
    cairo_line_to(cr, 94, 0);
    // Three open teeth, each 12 wide and 28 deep, at 82–94, 56–68 and 30–42. Only the path is
    // built, and the caller strokes it.
    cairo_line_to(cr, 94, 28);
    cairo_line_to(cr, 82, 28);
    cairo_line_to(cr, 82, 0);
    cairo_move_to(cr, 68, 0);
    cairo_line_to(cr, 68, 28);
    cairo_line_to(cr, 56, 28);
    cairo_line_to(cr, 56, 0);
    cairo_move_to(cr, 42, 0);
    cairo_line_to(cr, 42, 28);
    cairo_line_to(cr, 30, 28);
    cairo_line_to(cr, 30, 0);
}

namespace {

// Each form's drawing and how it lies on its card, one row per form in form
// order.
struct FormArt {
    ItemForm form;
    void (*paint)(cairo_t*);
    CardPose pose;
};

// Capture-free lambdas turn into plain function pointers, so forms that share a painter with an
// argument (both keys, the three cups, the memos) fit the table. to_array takes its length from
// the rows, which is what the size check tests.
constexpr auto kForms = std::to_array<FormArt>({
    {ItemForm::Dye, dye, {0, 1.0}},
    {ItemForm::Scissors, scissors, {-35, 1.05}},
    {ItemForm::Capsule, capsule, {0, 1.1}},
    {ItemForm::Key, [](cairo_t* cr) { keyShape(cr, rgb(0xD4A93A)); }, {-30, 1.05}},
    {ItemForm::Banknote, banknote, {-8, 1.12}},
    {ItemForm::GreenKey, [](cairo_t* cr) { keyShape(cr, rgb(0x2DBE4A)); }, {-30, 1.05}},
    {ItemForm::Hammer, hammer, {-35, 1.05}},
    {ItemForm::Pliers, pliers, {-35, 1.05}},
    {ItemForm::CupEmpty, [](cairo_t* cr) { cup(cr, ItemForm::CupEmpty); }, {0, 1.0}},
    {ItemForm::CupWater, [](cairo_t* cr) { cup(cr, ItemForm::CupWater); }, {0, 1.0}},
    {ItemForm::CupRedWater, [](cairo_t* cr) { cup(cr, ItemForm::CupRedWater); }, {0, 1.0}},
    {ItemForm::Pencil, pencil, {-35, 1.05}},
    {ItemForm::WireBentOnce, wireBentOnce, {-25, 1.05}},
    {ItemForm::WireShaped,
     [](cairo_t* cr) {
         wireShapePath(cr);
         strokeWire(cr);
     },
     {-25, 1.05}},
    {ItemForm::WireStraight, wireStraight, {-20, 1.05}},
    {ItemForm::Battery, battery, {-30, 1.0}},
    {ItemForm::NumberMemo, [](cairo_t* cr) { numberMemo(cr, false); }, {0, 1.15}},
    {ItemForm::RedMemo, [](cairo_t* cr) { redMemo(cr, false); }, {0, 1.15}},
    {ItemForm::Picture, pictureCard, {-5, 1.15}},
    {ItemForm::NumberMemoRevealed, [](cairo_t* cr) { numberMemo(cr, true); }, {0, 1.15}},
    {ItemForm::RedMemoRevealed, [](cairo_t* cr) { redMemo(cr, true); }, {0, 1.15}},
});
static_assert(kForms.size() == ItemFormCount, "kForms: one row per item form");
// Runs at compile time. A row out of order would make paintItemForm and cardPose use another
// form's drawing, so the build stops instead.
constexpr bool formsInOrder() {
    for (std::size_t i = 0; i < kForms.size(); ++i)
        if (kForms[i].form != static_cast<int>(i)) return false;
    return true;
}
static_assert(formsInOrder(), "kForms: the rows in form order");

}  // namespace

void paintItemForm(cairo_t* cr, ItemForm form) {
    // The save and restore keep the round join, and any colour, fill rule or transform a painter
    // sets, from reaching the caller. form is not range-checked and must be below ItemFormCount.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    kForms[static_cast<std::size_t>(form)].paint(cr);
    cairo_restore(cr);
}

CardPose cardPose(ItemForm form) { return kForms[static_cast<std::size_t>(form)].pose; }

void placeItemForm(cairo_t* cr, ItemForm form, double cx, double cy, double scale,
                   double angleDeg) {
    cairo_save(cr);
    // Translating, then rotating, then scaling turns the drawing about its own origin and then
    // places it at (cx, cy). On a 400-pixel close-up the scissors get scale 1.05 × 1.6 = 1.68, so
    // their blade tip at x 100 ends about 168 pixels from the centre, turned -35°, about -0.61
    // radians.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    cairo_scale(cr, scale, scale);
    paintItemForm(cr, form);
    cairo_restore(cr);
}
