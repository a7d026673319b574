// The kitchen wall: stove under its range hood, the cupboard below it, a dish
// cabinet, and the sink counter with its tap; and their close views.
#include <algorithm>
#include <cmath>
#include <optional>

#include "id_pass.h"
#include "items_art.h"
#include "room_two_views.h"

namespace roomtwo {

namespace {

constexpr Rgb kHob = rgb(0x2B2E33);
constexpr Rgb kSplashTile = rgb(0xF3F5F2);
constexpr Rgb kWater = rgb(0x9FD3F0);

void burner(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r, r * 0.32);
    setColour(cr, rgb(0x55595F));
    cairo_fill(cr);
    ellipsePath(cr, cx, cy - r * 0.05, r * 0.55, r * 0.18);
    setColour(cr, rgb(0x1C1E22));
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    setColour(cr, rgb(0x8A8F96));
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + M_PI / 4;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.1);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.3);
    }
    cairo_stroke(cr);
}

// A round kettle with its base at (cx, baseY), r the half width of its body.
void kettle(cairo_t* cr, double cx, double baseY, double r) {
    floorShadow(cr, cx + r * 0.1, baseY, r * 1.1, r * 0.2, 0.3);
    strokeLine(cr, cx + r * 0.7, baseY - r * 0.6, cx + r * 1.45, baseY - r * 1.05, rgb(0xB7BDC4),
               r * 0.22);
    cairo_move_to(cr, cx - r, baseY);
    cairo_curve_to(cr, cx - r * 1.05, baseY - r * 1.2, cx + r * 1.05, baseY - r * 1.2, cx + r,
                   baseY);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, 0, cx + r, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.96, 0.97);
    cairo_pattern_add_color_stop_rgb(p, 0.4, 0.80, 0.82, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.58, 0.62);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, kLine, 0.6);
    cairo_set_line_width(cr, std::max(1.0, r * 0.03));
    cairo_stroke(cr);
    cairo_arc(cr, cx, baseY - r * 0.9, r * 0.55, M_PI * 1.1, M_PI * 1.9);
    cairo_set_line_width(cr, r * 0.12);
    setColour(cr, rgb(0x2B2E33));
    cairo_stroke(cr);
    ellipsePath(cr, cx, baseY - r * 0.88, r * 0.14, r * 0.06);
    setColour(cr, rgb(0x2B2E33));
    cairo_fill(cr);
}

void frypan(cairo_t* cr, double cx, double cy, double r) {
    strokeLine(cr, cx + r * 0.9, cy, cx + r * 2.0, cy - r * 0.12, rgb(0x2B2E33), r * 0.16);
    ellipsePath(cr, cx, cy, r, r * 0.3);
    setColour(cr, rgb(0x3A3E44));
    cairo_fill(cr);
    ellipsePath(cr, cx, cy - r * 0.03, r * 0.85, r * 0.24);
    setColour(cr, rgb(0x1F2125));
    cairo_fill(cr);
}

void pot(cairo_t* cr, double x, double baseY, double w, double h, Rgb c) {
    floorShadow(cr, x + w / 2 + 4, baseY, w * 0.55, 6, 0.3);
    roundedRect(cr, x, baseY - h, w, h, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    Rgb a = shade(c, 0.3), b = shade(c, -0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    fillRect(cr, x - 6, baseY - h + 8, 6, 6, shade(c, -0.4));
    fillRect(cr, x + w, baseY - h + 8, 6, 6, shade(c, -0.4));
    ellipsePath(cr, x + w / 2, baseY - h, w / 2, w * 0.1);
    setColour(cr, shade(c, -0.5));
    cairo_fill(cr);
}

// The range hood: a trapezoid of brushed steel with a duct up to the ceiling.
void rangeHood(cairo_t* cr, double cx, double top, double bottom, double halfTop,
               double halfBottom) {
    cairo_move_to(cr, cx - halfTop, top);
    cairo_line_to(cr, cx + halfTop, top);
    cairo_line_to(cr, cx + halfBottom, bottom);
    cairo_line_to(cr, cx - halfBottom, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - halfBottom, 0, cx + halfBottom, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.94, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.80, 0.82, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.66, 0.69, 0.73);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, kLine, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    double lip = (bottom - top) * 0.16;
    chromeRect(cr, cx - halfBottom, bottom - lip, 2 * halfBottom, lip, 2);
}

// The sink's wall tap, seen on the wall (small) or up close.
void tapBody(cairo_t* cr, double x, double y, double scale, bool running) {
    ObjectScope tap(cr, obj::Tap);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // wall rosette and body
    chromeRect(cr, 8, 58, 50, 70, 10);
    chromeRect(cr, 20, 44, 26, 20, 5);
    // spout: an arm to the right ending in a nozzle that points down
    chromeRect(cr, 40, 50, 62, 17, 8);
    chromeRect(cr, 86, 56, 16, 20, 5);
    // lever: flat when shut, raised when the water runs
    cairo_save(cr);
    cairo_translate(cr, 33, 46);
    cairo_rotate(cr, running ? -0.5 : -0.08);
    chromeRect(cr, -4, -9, 72, 12, 6);
    cairo_restore(cr);
    cairo_arc(cr, 33, 46, 8, 0, 2 * M_PI);
    setColour(cr, rgb(0x3D6FB5));
    cairo_fill(cr);
    cairo_restore(cr);
}

void waterStream(cairo_t* cr, double x, double y, double sx, double sy) {
    ObjectScope water(cr, obj::Water);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 1, 74, 2, 144, 2, 198);
    cairo_line_to(cr, 14, 198);
    cairo_curve_to(cr, 14, 144, 15, 74, 16, 0);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 16, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kWater.r, kWater.g, kWater.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 0.92, 0.97, 1.0, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, kWater.r, kWater.g, kWater.b, 0.8);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The kitchen sink up close, seen from above: the worktop with the steel
// bowl set into it and the drain in its floor under the tap's nozzle.
void kitchenSink(cairo_t* cr) {
    fillGradient(cr, 0, 230, 800, 170, shade(kWorktop, 0.3), shade(kWorktop, 0.05));
    strokeLine(cr, 0, 231, 800, 231, shade(kWorktop, -0.3), 2);
    floorShadow(cr, 382, 344, 300, 8, 0.2);
    roundedRect(cr, 78, 240, 604, 100, 14);  // the rim
    fillPathGradient(cr, 240, 340, rgb(0xE9ECEF), rgb(0xBFC5CB));
    outline(cr, 78, 240, 604, 100, 14, kLine, 1.5, 0.5);
    roundedRect(cr, 94, 248, 572, 84, 10);  // the bowl: far wall, then floor
    fillPathGradient(cr, 248, 332, rgb(0x8E959D), rgb(0xC9CED3));
    roundedRect(cr, 110, 266, 540, 62, 8);
    fillPathGradient(cr, 266, 328, rgb(0xB3B9BF), rgb(0xD6DADE));
    strokeLine(cr, 120, 270, 640, 270, rgb(0xFFFFFF), 1.5, 0.5);
}

// The green teapot of the dish cabinet, its base centred on (cx, baseY),
// `r` the half width of its belly.
void teapot(cairo_t* cr, double cx, double baseY, double r) {
    ellipsePath(cr, cx, baseY - r * 0.92, r, r * 0.92);
    setColour(cr, rgb(0x5B8C6A));
    cairo_fill(cr);
    ellipsePath(cr, cx, baseY - r * 1.83, r * 0.4, r * 0.13);
    setColour(cr, rgb(0x3F6B4C));
    cairo_fill(cr);
    strokeLine(cr, cx + r * 0.83, baseY - r * 0.92, cx + r * 1.53, baseY - r * 1.45, rgb(0x5B8C6A),
               std::max(1.5, r * 0.2));
}

void dishStack(cairo_t* cr, double cx, double baseY, double r, int count) {
    for (int i = 0; i < count; ++i) {
        double y = baseY - i * r * 0.16;
        ellipsePath(cr, cx, y, r, r * 0.22);
        setColour(cr, i % 2 ? rgb(0xFFFFFF) : rgb(0xEEF1F4));
        cairo_fill_preserve(cr);
        setColour(cr, rgb(0x8FA3B8), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void teacup(cairo_t* cr, double cx, double baseY, double r, Rgb c) {
    cairo_move_to(cr, cx - r, baseY - r * 1.2);
    cairo_curve_to(cr, cx - r, baseY, cx + r, baseY, cx + r, baseY - r * 1.2);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill(cr);
    ellipsePath(cr, cx, baseY - r * 1.2, r, r * 0.25);
    setColour(cr, shade(c, -0.3));
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 1.1, baseY - r * 0.75, r * 0.3, -M_PI / 2, M_PI / 2);
    cairo_set_line_width(cr, r * 0.12);
    setColour(cr, c);
    cairo_stroke(cr);
}

// The dish cabinet front: glass doors above, two drawers below. Glass shows
// plates and cups inside.
void dishCabinetFront(cairo_t* cr, double x, double y, double w, double h) {
    ObjectScope cabinet(cr, obj::DishCabinet);
    softBox(cr, x, y, w, h, 6, kWood);
    outline(cr, x, y, w, h, 6, shade(kWood, -0.5), 1.5, 0.8);
    const double glassH = h * 0.5, pad = w * 0.04;
    const double gw = (w - 3 * pad) / 2;
    for (int i = 0; i < 2; ++i) {
        double gx = x + pad + i * (gw + pad), gy = y + pad;
        fillGradient(cr, gx, gy, gw, glassH, rgb(0xE4EEF0), rgb(0xC6D4D8));
        // one shelf inside each half with things on it
        fillRect(cr, gx, gy + glassH * 0.55, gw, glassH * 0.04, shade(kWood, -0.1));
        if (i == 0) {  // the green teapot beside the plates, as up close
            dishStack(cr, gx + gw * 0.62, gy + glassH * 0.5, gw * 0.3, 5);
            teapot(cr, gx + gw * 0.24, gy + glassH * 0.5, gw * 0.13);
            teacup(cr, gx + gw * 0.3, gy + glassH * 0.95, gw * 0.12, rgb(0xF2F2F2));
            teacup(cr, gx + gw * 0.68, gy + glassH * 0.95, gw * 0.12, rgb(0xE9D8A6));
        } else {
            teacup(cr, gx + gw * 0.3, gy + glassH * 0.5, gw * 0.12, rgb(0xB9D7EA));
            teacup(cr, gx + gw * 0.66, gy + glassH * 0.5, gw * 0.12, rgb(0xB9D7EA));
            dishStack(cr, gx + gw * 0.5, gy + glassH * 0.92, gw * 0.3, 3);
        }
        strokeLine(cr, gx + gw * 0.15, gy + glassH * 0.05, gx + gw * 0.05, gy + glassH * 0.3,
                   rgb(0xFFFFFF), std::max(1.5, w * 0.008), 0.7);
        outline(cr, gx, gy, gw, glassH, 2, shade(kWood, -0.5), std::max(2.0, w * 0.012), 0.9);
    }
    const double dy = y + pad * 2 + glassH, dh = (y + h - pad - dy - pad) / 2;
    for (int i = 0; i < 2; ++i)
        cupboardDoor(cr, x + pad, dy + i * (dh + pad), w - 2 * pad, dh, kWood, x + w / 2,
                     dy + i * (dh + pad) + dh / 2);
}

}  // namespace

// The stove counter: worktop with the hob, cupboard doors below, range hood
// above; x0..x1 on the wall. Also seen around the corner from the entrance.
void kitchenCounter(cairo_t* cr, double x0, double x1) {
    const double w = x1 - x0;
    std::optional<ObjectScope> part(std::in_place, cr, obj::RangeHood);
    fillRect(cr, x0 + w * 0.35, 14, w * 0.3, 60, rgb(0xD9DDE1));
    part.emplace(cr, obj::Stove);
    wallTiles(cr, x0, 112, w, 88, 22, kSplashTile);
    part.emplace(cr, obj::RangeHood);
    rangeHood(cr, x0 + w / 2, 66, 118, w * 0.24, w * 0.38);
    part.emplace(cr, obj::StoveCupboard);
    softBox(cr, x0, 212, w, 148, 3, kWhiteUnit);
    fillRect(cr, x0 + 4, 352, w - 8, 10, shade(kWhiteUnit, -0.4));
    const double dw = (w - 18) / 2;
    cupboardDoor(cr, x0 + 6, 226, dw, 122, kWhiteUnit, x0 + 6 + dw - 14, 250);
    cupboardDoor(cr, x0 + 12 + dw, 226, dw, 122, kWhiteUnit, x0 + 12 + dw + 14, 250);
    // worktop and the hob set into it
    part.emplace(cr, obj::Stove);
    fillGradient(cr, x0 - 4, 198, w + 8, 16, shade(kWorktop, 0.25), shade(kWorktop, -0.15));
    fillPolygon(cr, kHob,
                {x0 + w * 0.12, 190, x0 + w * 0.88, 190, x0 + w * 0.92, 199, x0 + w * 0.08, 199});
    kettle(cr, x0 + w * 0.32, 195, w * 0.11);
    burner(cr, x0 + w * 0.7, 194, w * 0.1);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x0 + w * (0.35 + i * 0.15), 206, 3.5, 0, 2 * M_PI);
        setColour(cr, kHob);
        cairo_fill(cr);
    }
}

void paintKitchenWall(cairo_t* cr, const Switches& s) {
    wallBackdrop(cr);
    kitchenCounter(cr, 36, 258);
    // the dish cabinet, standing a little forward on the floor
    floorShadow(cr, 402, 362, 130, 10, 0.3);
    dishCabinetFront(cr, 288, 166, 228, 192);
    // the sink counter on the right: tiles up the wall behind it, the tap on
    // them over the steel sink set into the worktop, a tea towel draped over
    // the worktop's edge beside the sink
    std::optional<ObjectScope> sink(std::in_place, cr, obj::Sink);
    wallTiles(cr, 548, 40, 234, 158, 21, kSplashTile);
    outline(cr, 548, 40, 234, 158, 2, kLine, 1, 0.3);
    sink.reset();
    softBox(cr, 548, 212, 234, 148, 3, kWhiteUnit);
    fillRect(cr, 552, 352, 226, 10, shade(kWhiteUnit, -0.4));
    cupboardDoor(cr, 554, 226, 108, 122, kWhiteUnit, 648, 250);
    cupboardDoor(cr, 668, 226, 108, 122, kWhiteUnit, 682, 250);
    sink.emplace(cr, obj::Sink);
    fillGradient(cr, 544, 198, 242, 16, shade(kWorktop, 0.25), shade(kWorktop, -0.15));
    roundedRect(cr, 634, 194, 132, 9, 3);  // the sink's rim, its far wall inside
    fillPathGradient(cr, 194, 203, rgb(0xE9ECEF), rgb(0xBFC5CB));
    fillRect(cr, 640, 196, 120, 4, rgb(0x7C838B));
    tapBody(cr, 642, 110, 0.62, s.running);
    if (s.running) waterStream(cr, 695.3, 157, 0.62, 0.21);
    sink.reset();
    ObjectScope towel(cr, obj::Towel);
    roundedRect(cr, 568, 192, 44, 64, 4);
    fillPathGradient(cr, 192, 192 + 64, rgb(0xF4C87A), rgb(0xE3A94E));
    strokeLine(cr, 568, 213, 612, 213, shade(rgb(0xE3A94E), -0.2), 1.5, 0.7);  // its fold
    for (double sy : {238.0, 244.0}) strokeLine(cr, 570, sy, 610, sy, rgb(0xFFF4DC), 2, 0.8);
}

void paintStove(cairo_t* cr, const Switches&) {
    wallTiles(cr, 0, 0, 800, 250, 50, kSplashTile);
    // the underside of the range hood across the top, leading up to it
    std::optional<ObjectScope> part(std::in_place, cr, obj::RangeHood);
    rangeHood(cr, 375, -40, 80, 180, 215);
    for (int i = 0; i < 6; ++i) fillRect(cr, 210 + i * 55, 30, 34, 6, rgb(0x8A9097));
    part.reset();
    // worktop and hob
    fillGradient(cr, 0, 250, 800, 150, shade(kWorktop, 0.25), shade(kWorktop, -0.1));
    part.emplace(cr, obj::Stove);
    // the hob's back guard, steel with its igniter buttons
    roundedRect(cr, 190, 136, 370, 112, 6);
    fillPathGradient(cr, 136, 248, rgb(0xE3E6EA), rgb(0xB9BEC4));
    outline(cr, 190, 136, 370, 112, 6, kLine, 1.5, 0.5);
    fillRect(cr, 206, 150, 338, 4, rgb(0xFFFFFF));
    fillPolygon(cr, kHob, {205, 244, 545, 244, 565, 345, 185, 345});
    strokeLine(cr, 215, 252, 300, 252, rgb(0xFFFFFF), 3, 0.25);
    burner(cr, 290, 300, 62);
    burner(cr, 465, 300, 62);
    kettle(cr, 290, 300, 62);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 320 + i * 55, 333, 7, 0, 2 * M_PI);
        setColour(cr, rgb(0xD0D4D9));
        cairo_fill(cr);
    }
    fillGradient(cr, 0, 350, 800, 50, kWhiteUnit, shade(kWhiteUnit, -0.1));
}

void paintRangeHood(cairo_t* cr, const Switches&) {
    // looking up under the hood: steel frame, grease filters and a lamp
    fillGradient(cr, 0, 0, 800, 400, rgb(0xD5D9DD), rgb(0x9EA4AB));
    std::optional<ObjectScope> filters(std::in_place, cr, obj::HoodFilters);
    for (int i = 0; i < 2; ++i) {
        double x = 110 + i * 300;
        roundedRect(cr, x, 70, 270, 220, 8);
        setColour(cr, rgb(0x6E757D));
        cairo_fill(cr);
        cairo_save(cr);
        roundedRect(cr, x + 8, 78, 254, 204, 6);
        cairo_clip(cr);
        fillGradient(cr, x, 70, 270, 220, rgb(0xB9BEC4), rgb(0x8E949B));
        setColour(cr, rgb(0x6E757D), 0.8);
        cairo_set_line_width(cr, 2);
        for (double d = -220; d < 270; d += 14) {
            cairo_move_to(cr, x + d, 70);
            cairo_line_to(cr, x + d + 220, 290);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        chromeRect(cr, x + 120, 275, 30, 12, 4);
    }
    filters.reset();
    roundedRect(cr, 690, 120, 60, 120, 10);
    fillPathGradient(cr, 120, 120 + 120, rgb(0xFFF8DC), rgb(0xF3E3A8));
    outline(cr, 690, 120, 60, 120, 10, kLine, 1.5, 0.5);
    fillRect(cr, 0, 320, 800, 80, rgb(0xC4C9CE));
    ObjectScope buttons(cr, obj::HoodButtons);
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 300 + i * 70, 333, 50, 22, 6);
        setColour(cr, i == 0 ? rgb(0x3D6FB5) : rgb(0xEDEFF2));
        cairo_fill(cr);
    }
}

void paintTap(cairo_t* cr, const Switches& s) {
    wallTiles(cr, 0, 0, 800, 230, 46, kSplashTile);
    fillGradient(cr, 0, 230, 800, 170, shade(kWall, 0.05), shade(kWall, -0.1));
    {
        ObjectScope sink(cr, obj::Sink);
        kitchenSink(cr);
    }
    // drain under the stream
    ellipsePath(cr, 289, 282, 16, 5);
    setColour(cr, rgb(0x7C8289));
    cairo_fill(cr);
    tapBody(cr, 192, 12, 1.0, s.running);
    if (s.running) {
        waterStream(cr, 281, 76, 1.0, 1.0);  // from the nozzle down to the drain
        ellipsePath(cr, 289, 272, 24, 5);
        setColour(cr, rgb(0xFFFFFF), 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = -1; i <= 1; i += 2) {
            cairo_arc(cr, 289 + i * 20, 262, 2.5, 0, 2 * M_PI);
            setColour(cr, kWater);
            cairo_fill(cr);
        }
    }
}

void paintStoveCupboard(cairo_t* cr, const Switches& s) {
    const Rgb inside = rgb(0xE9E4DA);
    if (!s.detail) {
        // the cupboard under the stove with both doors swung open
        fillGradient(cr, 0, 0, 800, 400, rgb(0xBFC4C8), rgb(0xA9AEB3));
        ObjectScope cupboard(cr, obj::StoveCupboard);
        fillGradient(cr, 160, 36, 480, 330, shade(inside, -0.12), inside);
        outline(cr, 160, 36, 480, 330, 2, kLine, 3, 0.5);
        fillGradient(cr, 162, 196, 476, 12, rgb(0xF4F1EA), rgb(0xCFC9BE));
        pot(cr, 200, 194, 110, 80, rgb(0xB7BDC4));
        frypan(cr, 430, 180, 70);
        pot(cr, 560, 194, 50, 60, rgb(0xC65B3C));
        // the plastic basket of small tools on the cupboard floor
        floorShadow(cr, 385, 322, 110, 12, 0.3);
        roundedRect(cr, 282, 262, 200, 58, 8);
        fillPathGradient(cr, 262, 262 + 58, rgb(0x9FCBE0), rgb(0x6FA7C4));
        for (int i = 1; i < 8; ++i) fillRect(cr, 282 + i * 25, 270, 4, 44, rgb(0x5E94B0));
        fillRect(cr, 300, 250, 60, 12, rgb(0xE8E0C8));
        fillRect(cr, 390, 254, 70, 8, rgb(0xC9CDD3));
        // the open doors at both sides, in perspective
        for (int side : {-1, 1}) {
            double hinge = side < 0 ? 160 : 640, outer = side < 0 ? 40 : 760;
            cairo_move_to(cr, hinge, 36);
            cairo_line_to(cr, outer, 6);
            cairo_line_to(cr, outer, 394);
            cairo_line_to(cr, hinge, 366);
            cairo_close_path(cr);
            setColour(cr, shade(kWhiteUnit, side < 0 ? 0 : -0.08));
            cairo_fill_preserve(cr);
            setColour(cr, kLine, 0.5);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        return;
    }
    // up close: the basket on the cupboard floor, the open door on the left
    fillGradient(cr, 0, 0, 800, 400, shade(inside, -0.15), inside);
    fillGradient(cr, 0, 0, 800, 110, rgb(0xF4F1EA), rgb(0xCFC9BE));
    floorShadow(cr, 410, 352, 280, 26, 0.3);
    roundedRect(cr, 230, 160, 520, 190, 16);
    fillPathGradient(cr, 160, 160 + 190, rgb(0x9FCBE0), rgb(0x6FA7C4));
    roundedRect(cr, 250, 176, 480, 160, 10);
    setColour(cr, rgb(0x5E94B0), 0.55);
    cairo_fill(cr);
    // things in the basket that stay: a roll of foil, rubber bands, a peeler
    roundedRect(cr, 540, 190, 170, 40, 18);
    fillPathGradient(cr, 190, 190 + 40, rgb(0xF2F2F2), rgb(0xB8BDC2));
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, 520 + i * 40, 300, 16, 9);
        setColour(cr, rgb(0xE6A23C));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    roundedRect(cr, 620, 262, 100, 18, 8);
    setColour(cr, rgb(0x7CB342));
    cairo_fill(cr);
    chromeRect(cr, 690, 258, 40, 26, 6);
    if (!s.taken) {
        floorShadow(cr, 381, 240, 62, 14, 0.35);
        ObjectScope scissors(cr, obj::Scissors);
        placeItemForm(cr, ItemForm::Scissors, 378, 229, 0.7, 0);
    }
    // the opened cupboard door, back towards the overview
    ObjectScope door(cr, obj::CupboardOpen);
    cairo_move_to(cr, 190, 110);
    cairo_line_to(cr, 40, 60);
    cairo_line_to(cr, 40, 400);
    cairo_line_to(cr, 190, 400);
    cairo_close_path(cr);
    setColour(cr, kWhiteUnit);
    cairo_fill_preserve(cr);
    setColour(cr, kLine, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    chromeRect(cr, 66, 190, 10, 60, 4);
}

void paintDishCabinet(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 400, shade(kWall, 0.1), shade(kWall, -0.05));
    if (!s.detail) {
        tiledFloor(cr, 360, 400, 400, kFloor, kGrout);
        floorShadow(cr, 400, 364, 220, 14, 0.35);
        dishCabinetFront(cr, 208, 46, 384, 316);
        return;
    }
    // up close behind the left glass door: plates, cups and a teapot
    fillGradient(cr, 0, 0, 800, 400, rgb(0xE4EEF0), rgb(0xC6D4D8));
    fillGradient(cr, 0, 330, 800, 70, shade(kWood, 0.1), shade(kWood, -0.2));
    {
        ObjectScope dishes(cr, obj::Dishes);
        dishStack(cr, 420, 318, 130, 8);
        teacup(cr, 590, 328, 40, rgb(0xE9D8A6));
        teacup(cr, 680, 328, 40, rgb(0xF2F2F2));
    }
    {
        ObjectScope pot(cr, obj::Teapot);
        teapot(cr, 300, 325, 60);
    }
    // the glass door standing open on the left, and the cabinet's side
    ObjectScope door(cr, obj::CupboardOpen);
    fillGradient(cr, 30, 0, 200, 400, shade(kWood, 0.05), shade(kWood, -0.15));
    roundedRect(cr, 60, 120, 140, 240, 4);
    fillPathGradient(cr, 120, 120 + 240, rgb(0xEAF2F4), rgb(0xCAD8DC));
    outline(cr, 60, 120, 140, 240, 4, shade(kWood, -0.5), 4, 0.9);
    strokeLine(cr, 80, 140, 66, 190, rgb(0xFFFFFF), 3, 0.8);
    chromeRect(cr, 180, 220, 10, 40, 4);
}

}  // namespace roomtwo
