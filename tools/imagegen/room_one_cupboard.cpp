// The corner cupboard (upper doors tied shut with a string, the money tin
// inside; lower doors with old clothes) and the door to the next room.
#include <cmath>
#include <utility>

#include "id_pass.h"
#include "room_one_views.h"

namespace room_one {
namespace {

constexpr Rgb String = rgb(0xFAFAF0);
constexpr Rgb NoteGreen = rgb(0xCFE3C4);

void knob(cairo_t* cr, double x, double y, double r) {
    fillEllipse(cr, x + 1.5, y + 2, r, r, Shadow, 0.3);
    fillEllipse(cr, x, y, r, r, Brass);
    fillEllipse(cr, x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.35, rgb(0xFFF1C0));
}

void doorPanel(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 4);
    setColour(cr, shade(CupboardWood, 0.08));
    cairo_fill_preserve(cr);
    setColour(cr, shade(CupboardWood, -0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, x + 22, y + 22, w - 44, h - 44, 3);
    cairo_stroke(cr);
}

// An open cupboard door seen edge-on, swung out towards the viewer.
void openDoor(cairo_t* cr, bool left, double top, double bottom) {
    ObjectScope door(cr, obj::CupboardOpen);
    double hinge = left ? 122 : 672, outer = left ? 16 : 778;
    fillPolygon(cr, shade(CupboardWood, 0.05),
                {hinge, top, outer, top - 24, outer, bottom + 24, hinge, bottom});
    fillPolygon(cr, shade(CupboardWood, -0.25),
                {outer, top - 24, outer + (left ? 8 : -8), top - 22, outer + (left ? 8 : -8),
                 bottom + 22, outer, bottom + 24});
    knob(cr, left ? 34 : 760, (top + bottom) / 2, 7);
}

// A money tin: a blue cookie tin with its lid a little open.
void moneyTin(cairo_t* cr, double x, double y, double w, double h) {
    floorShadow(cr, x + w / 2, y + h, w * 0.55, 5, 0.4);
    ObjectScope tin(cr, obj::MoneyTin);
    softBox(cr, x, y + h * 0.25, w, h * 0.75, 6, TinBlue);
    fillPolygon(cr, NoteGreen,
                {x + w * 0.2, y + h * 0.3, x + w * 0.55, y + h * 0.05, x + w * 0.62, y + h * 0.18,
                 x + w * 0.3, y + h * 0.34});
    fillPolygon(cr, shade(TinBlue, 0.2),
                {x - 3, y + h * 0.3, x + w * 0.1, y + h * 0.05, x + w * 0.95, y + h * 0.1,
                 x + w + 3, y + h * 0.3});
    strokeLine(cr, x + 6, y + h * 0.62, x + w - 6, y + h * 0.62, rgb(0xF2C230), 3);
}

// ---- View 16: the upper doors of the corner cupboard. ----

}  // namespace

void paintUpperCupboard(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 400, Wall, WallLow);
    fillRect(cr, 0, 0, 800, 10, shade(Wall, 0.3));
    softBox(cr, 104, 36, 592, 334, 4, CupboardWood);
    fillRect(cr, 98, 32, 604, 14, shade(CupboardWood, 0.2));
    fillRect(cr, 104, 344, 592, 26, shade(CupboardWood, -0.3));  // the rail above the lower doors
    if (s.detail) {
        // Inside: a shelf with towels and books above, clothes and the money tin below.
        fillRect(cr, 122, 56, 550, 286, rgb(0x3B271A));
        fillRect(cr, 122, 196, 550, 10, shade(CupboardWood, 0.1));
        fillRect(cr, 122, 296, 550, 10, shade(CupboardWood, 0.1));
        for (int i = 0; i < 3; ++i)
            flatBox(cr, 150, 152 - i * 28, 150, 28, 8, i % 2 ? rgb(0xF2E6D0) : rgb(0xE7B8B0));
        for (int i = 0; i < 7; ++i)
            flatBox(cr, 420 + i * 24, 96 + (i % 3) * 6, 22, 100 - (i % 3) * 6, 2,
                    i % 3 == 0   ? rgb(0x5B8BD0)
                    : i % 3 == 1 ? rgb(0x7DAF6A)
                                 : rgb(0xD9534F));
        for (int i = 0; i < 3; ++i)
            flatBox(cr, 160, 268 - i * 22, 200, 24, 6, i % 2 ? rgb(0x9AA7B8) : rgb(0xC7B08A));
        moneyTin(cr, 530, 236, 76, 58);
        openDoor(cr, true, 56, 340);
        openDoor(cr, false, 56, 340);
        return;
    }
    ObjectScope doors(cr, obj::UpperCupboard);
    doorPanel(cr, 124, 58, 274, 282);
    doorPanel(cr, 402, 58, 274, 282);
    if (s.stringCut) fillRect(cr, 397, 60, 6, 278, rgb(0x20140C));  // ajar
    knob(cr, 380, 198, 10);
    knob(cr, 420, 198, 10);
    cairo_set_line_width(cr, 3);
    setColour(cr, String);
    if (!s.stringCut) {
        // A string wound round and round both knobs, with a bow hanging down.
        for (int i = 0; i < 3; ++i) {
            double d = i * 3;
            cairo_new_path(cr);
            cairo_move_to(cr, 366 - d, 186 + d);
            cairo_curve_to(cr, 392, 196, 408, 200, 434 + d, 212 - d);
            cairo_move_to(cr, 366 - d, 212 - d);
            cairo_curve_to(cr, 392, 200, 408, 196, 434 + d, 186 + d);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, 380, 198, 14 + d, 0, 2 * M_PI);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, 420, 198, 14 + d, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 400, 200);
        cairo_curve_to(cr, 380, 230, 372, 250, 386, 262);
        cairo_move_to(cr, 400, 200);
        cairo_curve_to(cr, 418, 232, 426, 248, 412, 266);
        cairo_stroke(cr);
    } else {
        // The cut string hangs loose from each knob.
        cairo_new_path(cr);
        cairo_arc(cr, 380, 198, 14, 0, 2 * M_PI);
        cairo_move_to(cr, 372, 210);
        cairo_curve_to(cr, 360, 240, 376, 262, 368, 290);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 420, 198, 14, 0, 2 * M_PI);
        cairo_move_to(cr, 428, 210);
        cairo_curve_to(cr, 440, 236, 426, 256, 436, 280);
        cairo_stroke(cr);
    }
}

// ---- View 17: the lower doors of the corner cupboard. ----

void paintLowerCupboard(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 350, Wall, WallLow);
    fillRect(cr, 0, 340, 800, 10, Skirting);
    floorPlanks(cr, 350);
    floorShadow(cr, 400, 356, 310, 12, 0.4);
    softBox(cr, 104, 0, 592, 356, 4, CupboardWood);
    fillRect(cr, 104, 0, 592, 30, shade(CupboardWood, -0.3));  // the rail under the upper doors
    if (s.detail) {
        fillRect(cr, 128, 44, 540, 290, rgb(0x3B271A));
        fillRect(cr, 128, 330, 540, 6, shade(CupboardWood, 0.1));
        for (int i = 0; i < 5; ++i)  // a pile of folded sweaters
            flatBox(cr, 160 + (i % 2) * 8, 300 - i * 36, 210, 34, 10,
                    i % 3 == 0   ? rgb(0x7E9CC7)
                    : i % 3 == 1 ? rgb(0xD98C6A)
                                 : rgb(0xE9DCC0));
        softBox(cr, 420, 210, 200, 120, 4, rgb(0xB08A5A));  // a box of old toys
        fillEllipse(cr, 470, 206, 26, 26, rgb(0xE8493F));
        fillRect(cr, 520, 172, 40, 44, rgb(0x4BA865));
        fillEllipse(cr, 590, 200, 18, 18, rgb(0xF2C230));
        openDoor(cr, true, 44, 334);
        openDoor(cr, false, 44, 334);
        return;
    }
    ObjectScope doors(cr, obj::LowerCupboard);
    doorPanel(cr, 124, 46, 274, 290);
    doorPanel(cr, 402, 46, 274, 290);
    knob(cr, 380, 110, 10);
    knob(cr, 420, 110, 10);
}

// ---- View 18: inside the money tin. ----

namespace {

void banknote(cairo_t* cr, double cx, double cy, double angle) {
    ObjectScope note(cr, obj::Banknote);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -67, -30, 140, 68);
    setColour(cr, Shadow, 0.2);
    cairo_fill(cr);
    flatBox(cr, -70, -34, 140, 68, 2, NoteGreen);
    roundedRect(cr, -64, -28, 128, 56, 2);
    setColour(cr, rgb(0x7A9B6C));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    fillEllipse(cr, 30, 0, 20, 20, rgb(0xB8D1AA));
    drawLabel(cr, "1000", "Noto Sans Bold 18px", -26, 0, rgb(0x4F6E44), true);
    cairo_restore(cr);
}

// The tin seen from above: banded bundles of notes at its sides, and one loose
// note in the middle until the player pockets it.
}  // namespace

void paintTinInside(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 400, shade(CupboardWood, -0.2), shade(CupboardWood, -0.45));
    floorShadow(cr, 410, 370, 300, 20, 0.5);
    roundedRect(cr, 150, 30, 500, 334, 40);
    setColour(cr, TinBlue);
    cairo_fill(cr);
    roundedRect(cr, 172, 50, 456, 294, 30);
    setColour(cr, rgb(0xD9DEE4));
    cairo_fill(cr);
    // Bundles of notes at the sides, loose notes in the middle.
    {
        ObjectScope bundles(cr, obj::Bundles);
        for (double bx : {196.0, 516.0})
            for (int i = 0; i < 4; ++i) {
                flatBox(cr, bx + i * 2, 90 + i * 60, 88, 50, 2, NoteGreen);
                fillRect(cr, bx + i * 2 + 36, 90 + i * 60, 14, 50, rgb(0xF4F1E4));
            }
    }
    if (!s.taken) banknote(cr, 420, 206, 0.06);
}

// ---- View 19: the door to the next room. ----

void paintInnerDoor(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 368, Wall, WallLow);
    fillRect(cr, 0, 358, 800, 10, Skirting);
    floorPlanks(cr, 368);
    ObjectScope door(cr, obj::InnerDoor);
    fillRect(cr, 234, 10, 270, 358, shade(DoorWood, -0.3));  // frame
    fillRect(cr, 246, 22, 246, 346, shade(DoorWood, -0.55));
    if (s.open) {
        // Ajar: light from the next room in the gap, the leaf swung in a little.
        fillGradient(cr, 246, 22, 246, 346, rgb(0xFFF9E6), rgb(0xE8E2D0));
        fillPolygon(cr, DoorWood, {246, 22, 448, 34, 448, 358, 246, 368});
        fillPolygon(cr, shade(DoorWood, -0.25), {448, 34, 456, 34, 456, 358, 448, 358});
        for (auto [t, b] : {std::pair{46.0, 170.0}, std::pair{196.0, 340.0}}) {
            polygon(cr, {264, t, 430, t + 8, 430, b - 6, 264, b});
            setColour(cr, shade(DoorWood, -0.3));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        fillRect(cr, 408, 194, 32, 9, Brass);
        fillEllipse(cr, 430, 198, 8, 8, Brass);
        fillEllipse(cr, 430, 226, 3, 5, Ink);
        return;
    }
    softBox(cr, 246, 22, 246, 346, 2, DoorWood);
    for (auto [t, b] : {std::pair{40.0, 176.0}, std::pair{200.0, 346.0}}) {
        roundedRect(cr, 266, t, 206, b - t, 3);
        setColour(cr, shade(DoorWood, -0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    fillRect(cr, 436, 194, 40, 10, Brass);
    fillEllipse(cr, 468, 199, 10, 10, Brass);
    flatBox(cr, 460, 218, 16, 24, 3, Brass);
    fillEllipse(cr, 468, 226, 3, 3.5, Ink);
    fillPolygon(cr, Ink, {466.5, 227, 469.5, 227, 470.5, 236, 465.5, 236});
}

}  // namespace room_one
