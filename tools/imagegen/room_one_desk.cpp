// The close views of the chest of drawers (its top with the number memo, its
// lower drawer with the red memo) and of the desk (the pen stand, the wire,
// the box with the digit lock, the space under the desk).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "id_pass.h"
#include "room/lock_combinations.h"
#include "room_one_views.h"

namespace room_one {
namespace {

constexpr Rgb BoxWood = rgb(0x6B4A35);

// Wood grain lines over a flat surface.
void grain(cairo_t* cr, double x, double y, double w, double h, Rgb wood, int lines) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int i = 0; i < lines; ++i) {
        double gy = y + (i + 0.5) * h / lines;
        cairo_new_path(cr);
        cairo_move_to(cr, x, gy);
        for (double gx = x; gx <= x + w; gx += 40)
            cairo_line_to(cr, gx, gy + 3 * std::sin(gx / 60.0 + i * 1.7));
        setColour(cr, shade(wood, -0.2), 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// ---- View 4: the chest of drawers up close. ----

}  // namespace

void paintChest(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 330, Wall, WallLow);
    floorPlanks(cr, 330);
    fillRect(cr, 0, 320, 800, 10, Skirting);
    floorShadow(cr, 388, 366, 170, 10, 0.4);
    ObjectScope chest(cr, obj::Chest);
    // Top surface, seen a little from above (its grain stays on it); the
    // drawer opening below it.
    std::optional<ObjectScope> top(std::in_place, cr, obj::ChestTop);
    fillPolygon(cr, shade(ChestWood, 0.2), {272, 122, 503, 122, 529, 232, 246, 232});
    cairo_save(cr);
    polygon(cr, {272, 122, 503, 122, 529, 232, 246, 232});
    cairo_clip(cr);
    grain(cr, 246, 122, 283, 110, ChestWood, 6);
    cairo_restore(cr);
    top.reset();
    fillRect(cr, 244, 232, 287, 14, shade(ChestWood, -0.05));
    // The body; the front of its thin upper drawer is the drawer's.
    areaThing(cr, 258, 251, 517, 271, obj::ChestUpperDrawer,
              [&] { softBox(cr, 248, 246, 279, 114, 3, ChestWood); });
    for (double lx : {252.0, 514.0}) fillRect(cr, lx, 358, 10, 10, shade(ChestWood, -0.4));
    {
        ObjectScope upper(cr, obj::ChestUpperDrawer);
        roundedRect(cr, 258, 251, 259, 20, 2);
        setColour(cr, shade(ChestWood, -0.35));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        fillEllipse(cr, 387, 261, 8, 2.5, Brass);
    }
    // On top: a little framed photo and a round dish.
    top.emplace(cr, obj::ChestTop);
    flatBox(cr, 440, 96, 48, 58, 3, rgb(0xF8F1E0));
    fillRect(cr, 446, 102, 36, 46, rgb(0xA9C9E6));
    fillEllipse(cr, 464, 120, 8, 8, rgb(0xF2D2B0));
    fillEllipse(cr, 330, 188, 34, 12, shade(rgb(0xD9E3EA), -0.1));
    fillEllipse(cr, 330, 186, 30, 10, rgb(0xEAF0F4));
    top.reset();
    if (!s.numberMemoTaken) {  // the number memo, as the top's close view shows it
        ObjectScope memo(cr, obj::NumberMemo);
        cairo_save(cr);
        cairo_translate(cr, 396, 198);
        cairo_rotate(cr, 0.06);
        cairo_scale(cr, 1, 0.72);
        floorShadow(cr, 2, 4, 26, 20, 0.25);
        flatBox(cr, -23, -17, 46, 34, 1, rgb(0xFDFCF6));
        drawLabel(cr, std::string(NumberMemoDigits), "Noto Sans CJK JP Medium 10px", 0, 2, Ink,
                  true);
        cairo_restore(cr);
    }

    if (!s.detail) {
        ObjectScope drawer(cr, obj::ChestDrawer);
        roundedRect(cr, 270, 278, 233, 80, 3);
        setColour(cr, shade(ChestWood, 0.05));
        cairo_fill_preserve(cr);
        setColour(cr, shade(ChestWood, -0.35));
        cairo_stroke(cr);
        patternPanel(cr, 292, 294, 189, 54, 16);
        fillRect(cr, 366, 283, 42, 7, Brass);
        return;
    }
    // The drawer pulled out towards the viewer: dark opening, its sides, the
    // floor of the drawer and, lowest, its patterned front.
    ObjectScope drawer(cr, obj::ChestDrawer);
    fillRect(cr, 270, 278, 233, 30, rgb(0x3A2616));
    fillPolygon(cr, shade(ChestWood, -0.15), {272, 282, 282, 282, 272, 322, 260, 322});
    fillPolygon(cr, shade(ChestWood, -0.15), {491, 282, 501, 282, 513, 322, 501, 322});
    fillPolygon(cr, rgb(0xE7CFA6), {282, 284, 491, 284, 501, 320, 272, 320});
    if (!s.taken) {
        ObjectScope memo(cr, obj::RedMemo);
        cairo_save(cr);
        cairo_translate(cr, 392, 300);
        cairo_rotate(cr, -0.05);
        floorShadow(cr, 3, 4, 66, 17, 0.3);
        flatBox(cr, -62, -16, 124, 32, 1, rgb(0xFFF6F0));
        drawLabel(cr, "逆", kanaFont(22), 0, 0, rgb(0xD2232A), true);
        cairo_restore(cr);
    }
    softBox(cr, 256, 320, 261, 44, 3, ChestWood);
    patternPanel(cr, 276, 328, 221, 28, 16);
    fillRect(cr, 366, 322, 42, 6, Brass);
}

// ---- View 5: the top of the chest, where the number memo lies. ----

void paintChestTop(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 100, Wall, WallLow);
    fillPolygon(cr, shade(ChestWood, 0.18), {70, 96, 730, 96, 800, 348, 0, 348});
    grain(cr, 0, 96, 800, 252, ChestWood, 9);
    fillGradient(cr, 0, 348, 800, 52, shade(ChestWood, -0.05), shade(ChestWood, -0.3));
    // The dish (left) and the photo frame (right) at the back of the top, as
    // the chest's close view shows them.
    floorShadow(cr, 625, 134, 60, 8, 0.3);
    {
        ObjectScope photo(cr, obj::Photo);
        flatBox(cr, 570, 34, 110, 100, 4, rgb(0xF8F1E0));
        fillRect(cr, 582, 46, 86, 76, rgb(0xA9C9E6));
        fillEllipse(cr, 625, 80, 16, 16, rgb(0xF2D2B0));
        fillRect(cr, 600, 98, 50, 24, rgb(0xE06A5A));
    }
    {
        ObjectScope dish(cr, obj::Dish);
        fillEllipse(cr, 190, 150, 78, 22, shade(rgb(0xD9E3EA), -0.12));
        fillEllipse(cr, 190, 146, 70, 18, rgb(0xEAF0F4));
    }
    if (s.taken) return;
    ObjectScope memo(cr, obj::NumberMemo);
    cairo_save(cr);
    cairo_translate(cr, 389, 278);
    cairo_rotate(cr, 0.06);
    floorShadow(cr, 4, 6, 70, 50, 0.25);
    flatBox(cr, -64, -46, 128, 92, 1, rgb(0xFDFCF6));
    for (int i = 0; i < 4; ++i)
        strokeLine(cr, -56, -20 + i * 18, 56, -20 + i * 18, rgb(0xA8C4E0), 1);
    drawLabel(cr, std::string(NumberMemoDigits), "Noto Sans CJK JP Medium 26px", 0, 4, Ink, true);
    cairo_restore(cr);
}

// ---- View 6: the desk top. ----

namespace {

// The box with the digit lock on its lid and the patterned inlay in its
// front, the same drawing on the desk and up close. Its number wheels look as
// the lock's own view draws them: a white face between shaded, ribbed ends.
// Shut, they stand wherever the player left them, which one picture cannot
// follow, so the glare of the lamp on the plate hides which digit each
// shows (a figure is there, too faint to read); once the lock is solved the
// lid has sprung up, dark inside, and the wheels stand at the combination.
void lockBox(cairo_t* cr, double x, double y, double w, double h, bool open) {
    floorShadow(cr, x + w / 2 + 8, y + h, w * 0.58, h * 0.075, 0.35);
    ObjectScope box(cr, obj::LockBox);
    double d = w * 0.062, lid = h * 0.15;  // depth to the right and up
    double seam = y + lid + (h - lid) * 0.38, lift = open ? h * 0.1 : 0;
    // The lower part: its side, its front with the inlay.
    fillPolygon(cr, shade(BoxWood, -0.35),
                {x + w, seam, x + w + d, seam - lid, x + w + d, y + h - lid, x + w, y + h});
    softBox(cr, x, seam, w, y + h - seam, 3, BoxWood);
    {
        ObjectScope pattern(cr, obj::LockPattern);
        patternPanel(cr, x + w * 0.2, seam + (y + h - seam) * 0.12, w * 0.42, (y + h - seam) * 0.72,
                     w / 10);
    }
    if (open)  // the dark inside under the raised lid
        fillPolygon(cr, rgb(0x1E140C),
                    {x, seam, x + d, seam - lid, x + w + d, seam - lid, x + w, seam});
    // The lid: top, side and front, raised by `lift` when open.
    cairo_save(cr);
    cairo_translate(cr, 0, -lift);
    fillPolygon(cr, shade(BoxWood, 0.3), {x, y + lid, x + d, y, x + w + d, y, x + w, y + lid});
    fillPolygon(cr, shade(BoxWood, -0.35),
                {x + w, y + lid, x + w + d, y, x + w + d, seam - lid, x + w, seam});
    softBox(cr, x, y + lid, w, seam - y - lid, 3, BoxWood);
    strokeLine(cr, x, seam - 1, x + w, seam - 1, shade(BoxWood, -0.45), std::max(2.0, h * 0.01));
    // The lock: a dark plate with four number wheels.
    std::optional<ObjectScope> dials(std::in_place, cr, obj::DigitDials);
    double pw = w * 0.55, ph = (seam - y - lid) * 0.7;
    double px = x + (w - pw) / 2, py = y + lid + (seam - y - lid - ph) / 2;
    flatBox(cr, px, py, pw, ph, std::max(4.0, ph * 0.08), rgb(0x3A3F47));
    double cw = pw / 4;
    for (int i = 0; i < 4; ++i) {
        double wx = px + i * cw + cw * 0.16, ww = cw * 0.68, wy = py + ph * 0.14, wh = ph * 0.72;
        fillGradient(cr, wx, wy, ww, wh * 0.3, rgb(0x9A9A9A), rgb(0xF2F2F2));
        fillRect(cr, wx, wy + wh * 0.3, ww, wh * 0.4, rgb(0xFAFAFA));
        fillGradient(cr, wx, wy + wh * 0.7, ww, wh * 0.3, rgb(0xF2F2F2), rgb(0x9A9A9A));
        for (int r : {1, 2, 6, 7})  // the ribs where the drum turns away
            strokeLine(cr, wx + ww * 0.1, wy + r * wh / 8, wx + ww * 0.9, wy + r * wh / 8,
                       rgb(0x7A7A7A), std::max(0.6, wh * 0.02));
        if (open) {
            drawLabel(cr, std::to_string(DigitCombination[i]),
                      "Noto Sans Bold " + std::to_string(static_cast<int>(wh * 0.42)) + "px",
                      wx + ww / 2, wy + wh / 2, Ink, true);
        } else {  // a figure under the glare
            roundedRect(cr, wx + ww * 0.34, wy + wh * 0.33, ww * 0.32, wh * 0.34, ww * 0.12);
            setColour(cr, Ink, 0.16);
            cairo_fill(cr);
        }
    }
    if (!open) lampGlare(cr, px, py, pw, ph, std::max(4.0, ph * 0.08));  // across the plate
    dials.reset();
    cairo_restore(cr);
}

// The pen stand (the mug) with the pencil standing in it.
void penStand(cairo_t* cr, bool pencil) {
    floorShadow(cr, 610, 246, 40, 7, 0.35);
    if (pencil) {
        ObjectScope pen(cr, obj::Pencil);
        cairo_save(cr);
        cairo_translate(cr, 600, 208);
        cairo_rotate(cr, -0.12);
        fillRect(cr, -5, -82, 10, 90, PencilYellow);
        fillRect(cr, -5, -82, 3, 90, shade(PencilYellow, 0.3));
        fillPolygon(cr, rgb(0xEBCB9C), {-5, -82, 5, -82, 0, -98});
        fillPolygon(cr, Ink, {-1.6, -93, 1.6, -93, 0, -98});
        cairo_restore(cr);
    }
    ObjectScope cup(cr, obj::Cup);
    cairo_new_path(cr);  // the handle: the stand is a mug one can carry off
    cairo_arc(cr, 638, 214, 16, -M_PI / 2, M_PI / 2);
    setColour(cr, shade(PenStandBlue, -0.35));
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, shade(PenStandBlue, 0.05));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    fillEllipse(cr, 606, 182, 30, 8, shade(PenStandBlue, -0.45));
    roundedRect(cr, 576, 182, 60, 64, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(576, 0, 636, 0);
    Rgb a = shade(PenStandBlue, 0.2), b = shade(PenStandBlue, -0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    fillRect(cr, 576, 196, 60, 6, shade(PenStandBlue, 0.85));  // its white band
    fillEllipse(cr, 606, 182, 30, 7, shade(PenStandBlue, 0.1));
    fillEllipse(cr, 606, 183, 25, 5, shade(PenStandBlue, -0.55));
}

// A coil of thin wire lying on the desk.
void wireCoil(cairo_t* cr) {
    floorShadow(cr, 424, 350, 90, 9, 0.3);
    ObjectScope wire(cr, obj::Wire);
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 405 + i * 6, 338 - i * 0.8);
        cairo_scale(cr, 62, 16);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, i % 2 ? rgb(0x8E959C) : rgb(0xC9CFD5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 491, 336);
    cairo_curve_to(cr, 505, 330, 510, 346, 520, 352);
    setColour(cr, rgb(0xB4BAC0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

void paintDesk(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 104, Wall, WallLow);
    fillGradient(cr, 0, 100, 800, 268, shade(DeskWood, 0.2), shade(DeskWood, 0.05));
    grain(cr, 0, 100, 800, 268, DeskWood, 8);
    fillRect(cr, 0, 100, 800, 3, shade(DeskWood, -0.4));
    fillGradient(cr, 0, 368, 800, 32, shade(DeskWood, -0.1), shade(DeskWood, -0.35));
    // The lamp's foot at the far left, the box with the digit lock.
    {
        ObjectScope lamp(cr, obj::DeskLamp);
        fillEllipse(cr, 58, 132, 40, 11, rgb(0x3F6E8C));
        strokeLine(cr, 58, 128, 92, 0, rgb(0x3F6E8C), 9);
    }
    lockBox(cr, 124, 112, 226, 160, s.open);
    if (!s.standTaken) penStand(cr, !s.pencilTaken);
    if (!s.wireTaken) wireCoil(cr);
}

// ---- View 7: the box with the digit lock, up close. ----

void paintLockBox(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 60, Wall, WallLow);
    fillGradient(cr, 0, 56, 800, 344, shade(DeskWood, 0.2), shade(DeskWood, -0.1));
    grain(cr, 0, 56, 800, 344, DeskWood, 9);
    lockBox(cr, 170, 40, 460, 302, s.open);
}

// ---- View 9: under the desk. ----

void paintUnderDesk(cairo_t* cr, const Switches&) {
    fillGradient(cr, 0, 0, 800, 300, shade(WallLow, -0.45), shade(WallLow, -0.3));
    fillRect(cr, 0, 288, 800, 12, shade(Skirting, -0.35));
    floorPlanks(cr, 300);
    fillRect(cr, 0, 300, 800, 100, Shadow);  // darken the floor in the desk's shade
    fillGradient(cr, 0, 300, 800, 100, shade(Floor, -0.45), shade(Floor, -0.2));
    fillGradient(cr, 0, 0, 800, 54, shade(DeskWood, -0.4), shade(DeskWood, -0.15));
    for (double lx : {34.0, 726.0}) softBox(cr, lx, 40, 40, 340, 4, DeskWood);
    // An empty waste-paper basket in the corner.
    floorShadow(cr, 610, 356, 50, 10, 0.4);
    fillPolygon(cr, rgb(0x6F8FA6), {566, 262, 654, 262, 642, 354, 578, 354});
    fillEllipse(cr, 610, 262, 44, 10, rgb(0x4A6478));
}

}  // namespace room_one
