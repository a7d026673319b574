// The wall with the door back to the bedroom, the toilet door with its green
// padlock, and the toilet behind it: the bowl, the shelf above the cistern
// and the cistern lid where the pliers were left.
#include <cmath>
#include <optional>

#include "id_pass.h"
#include "items_art.h"
#include "room_two_views.h"

namespace roomtwo {

namespace {

constexpr Rgb kToiletTile = rgb(0xE3ECF3);
constexpr Rgb kPorcelain = rgb(0xFAFAF8);
constexpr Rgb kDoorWood = rgb(0xB68458);
constexpr Rgb kToiletDoor = rgb(0xF1EEE6);
constexpr Rgb kShelfWood = rgb(0xCBA57C);

void doorFrame(cairo_t* cr, double x, double y, double w, double h) {
    fillRect(cr, x - 10, y - 10, w + 20, h + 10, rgb(0xF7F5EF));
    outline(cr, x - 10, y - 10, w + 20, h + 10, 1, kLine, 1.5, 0.4);
}

void leverHandle(cairo_t* cr, double x, double y, double scale) {
    chromeRect(cr, x - 6 * scale, y - 14 * scale, 12 * scale, 40 * scale, 4 * scale);
    chromeRect(cr, x - 2 * scale, y - 4 * scale, 34 * scale, 9 * scale, 4 * scale);
}

// A toilet seen from the front: cistern on top, bowl and lid below.
void toilet(cairo_t* cr, double cx, double top, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, scale, scale);
    floorShadow(cr, 6, 300, 120, 16, 0.3);
    softBox(cr, -95, 0, 190, 92, 12, kPorcelain);
    outline(cr, -95, 0, 190, 92, 12, kLine, 1.5, 0.35);
    fillGradient(cr, -100, -8, 200, 14, rgb(0xFFFFFF), rgb(0xE4E6E8));
    chromeRect(cr, -84, 18, 26, 10, 4);
    // pedestal and bowl
    cairo_move_to(cr, -58, 170);
    cairo_curve_to(cr, -60, 240, -52, 280, -50, 300);
    cairo_line_to(cr, 50, 300);
    cairo_curve_to(cr, 52, 280, 60, 240, 58, 170);
    cairo_close_path(cr);
    fillPathGradient(cr, 170, 300, kPorcelain, rgb(0xCFD2D5));
    cairo_move_to(cr, -110, 150);
    cairo_curve_to(cr, -110, 230, 110, 230, 110, 150);
    cairo_close_path(cr);
    fillPathGradient(cr, 150, 210, rgb(0xF4F5F6), rgb(0xD6D9DC));
    ellipsePath(cr, 0, 150, 110, 62);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 80, 0, 220);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.87, 0.88);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // closed lid
    ellipsePath(cr, 0, 138, 100, 56);
    setColour(cr, rgb(0xF0F1F2));
    cairo_fill_preserve(cr);
    setColour(cr, kLine, 0.3);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ellipsePath(cr, -30, 120, 40, 12);
    setColour(cr, rgb(0xFFFFFF), 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The shelf board above the cistern with rolls and a few small things on it;
// the board's top is at y, from x0 to x1, things scaled by k.
void toiletShelf(cairo_t* cr, double x0, double x1, double y, double k) {
    const double w = x1 - x0;
    toiletRoll(cr, x0 + w * 0.16, y, 20 * k);
    toiletRoll(cr, x0 + w * 0.16 + 44 * k, y, 20 * k);
    toiletRoll(cr, x0 + w * 0.16 + 22 * k, y - 42 * k, 20 * k);
    // air freshener
    roundedRect(cr, x0 + w * 0.5 - 14 * k, y - 52 * k, 28 * k, 52 * k, 8 * k);
    fillPathGradient(cr, y - 52 * k, y - 52 * k + 52 * k, rgb(0xF7B6D2), rgb(0xD9799F));
    // a small potted plant
    const double px = x0 + w * 0.8;
    roundedRect(cr, px - 16 * k, y - 28 * k, 32 * k, 28 * k, 4 * k);
    setColour(cr, rgb(0xD7875A));
    cairo_fill(cr);
    for (int i = -2; i <= 2; ++i) {
        ellipsePath(cr, px + i * 8 * k, y - 40 * k - std::abs(i) * -4 * k, 7 * k, 16 * k);
        setColour(cr, rgb(0x4F9D5B));
        cairo_fill(cr);
    }
    fillGradient(cr, x0, y, w, 12 * k, shade(kShelfWood, 0.15), shade(kShelfWood, -0.2));
    outline(cr, x0, y, w, 12 * k, 1, kLine, 1, 0.4);
}

}  // namespace

void paintBedroomDoorWall(cairo_t* cr, const Switches&) {
    wallBackdrop(cr);
    std::optional<ObjectScope> door(std::in_place, cr, obj::BedroomDoor);
    // the door back to the bedroom, a warm wooden door with a doormat. The
    // player came through it, so it is never locked from here: it stands
    // ajar, the bedroom's cream wall and wooden floor in the gap.
    doorFrame(cr, 272, 52, 186, 248);
    fillGradient(cr, 272, 52, 186, 200, rgb(0xEEE3CC), rgb(0xE3D4B8));
    fillGradient(cr, 272, 252, 186, 48, rgb(0xC08A55), rgb(0x9C6B43));
    // the leaf swung a little towards the viewer on its hinges at the left
    polygon(cr, {272, 48, 414, 40, 414, 310, 272, 302});
    fillPathGradient(cr, 40, 310, shade(kDoorWood, 0.12), shade(kDoorWood, -0.12));
    fillPolygon(cr, shade(kDoorWood, -0.3), {414, 40, 422, 42, 422, 308, 414, 310});
    polygon(cr, {286, 68, 400, 62, 400, 160, 286, 164});
    setColour(cr, shade(kDoorWood, -0.4), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    polygon(cr, {286, 182, 400, 180, 400, 288, 286, 288});
    cairo_stroke(cr);
    leverHandle(cr, 392, 178, 0.8);
    door.reset();
    floorShadow(cr, 366, 352, 100, 18, 0.25);
    fillPolygon(cr, rgb(0x8C6D9E), {292, 326, 440, 326, 456, 378, 276, 378});
    // a wall clock and a towel on its rail, for company
    std::optional<ObjectScope> thing(std::in_place, cr, obj::Clock);
    cairo_arc(cr, 640, 110, 42, 0, 2 * M_PI);
    setColour(cr, rgb(0xFFFFFF));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x5A6470));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 640, 110);
    cairo_line_to(cr, 640, 80);
    cairo_move_to(cr, 640, 110);
    cairo_line_to(cr, 662, 118);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    thing.emplace(cr, obj::Towel);
    chromeRect(cr, 120, 90, 60, 10, 4);
    roundedRect(cr, 126, 98, 48, 120, 10);
    fillPathGradient(cr, 98, 98 + 120, rgb(0x7A9CC6), rgb(0x55779F));
}

void paintToiletWall(cairo_t* cr, const Switches& s) {
    wallBackdrop(cr);
    // The door fills the wall from the floor up past the top of the picture,
    // so that all of it answers as the door.
    doorFrame(cr, 266, 0, 248, 300);
    if (!s.open) {
        ObjectScope door(cr, obj::ToiletDoor);
        doorFrame(cr, 266, 0, 248, 300);
        roundedRect(cr, 266, -4, 248, 304, 2);
        fillPathGradient(cr, 0, 300, shade(kToiletDoor, 0.05), shade(kToiletDoor, -0.1));
        outline(cr, 266, -4, 248, 304, 2, kLine, 1.5, 0.4);
        // the toilet sign
        roundedRect(cr, 350, 44, 80, 34, 6);
        setColour(cr, rgb(0x3D6FB5));
        cairo_fill(cr);
        drawLabel(cr, "WC", "Noto Sans CJK JP Bold 18px", 390, 61, rgb(0xFFFFFF), true);
        leverHandle(cr, 480, 176, 0.8);
        // a hasp on the door edge, held shut by the green padlock
        chromeRect(cr, 470, 212, 46, 12, 3);
        greenPadlock(cr, 490, 240, 1.3);
    } else {
        // inside the cubicle: the shelf at the very top, the toilet below
        std::optional<ObjectScope> part(std::in_place, cr, obj::Toilet);
        wallTiles(cr, 266, 0, 248, 300, 25, kToiletTile);
        part.emplace(cr, obj::ToiletShelf);
        fillRect(cr, 266, 0, 248, 48, shade(kToiletTile, -0.06));
        toiletShelf(cr, 272, 508, 36, 0.6);
        part.emplace(cr, obj::Toilet);
        toilet(cr, 396, 82, 0.72);
        fillGradient(cr, 266, 285, 248, 15, shade(kToiletTile, -0.1), shade(kToiletTile, -0.2));
        // the door swung inwards, seen edge-on at the left of the opening
        fillPolygon(cr, shade(kToiletDoor, -0.12), {266, 0, 304, 8, 304, 292, 266, 300});
    }
    floorShadow(cr, 390, 352, 90, 16, 0.2);
    ellipsePath(cr, 390, 350, 90, 22);
    setColour(cr, rgb(0x9CC9B4));
    cairo_fill(cr);
    // a potted plant at the right
    floorShadow(cr, 640, 336, 50, 10, 0.3);
    ObjectScope plant(cr, obj::PottedPlant);
    softBox(cr, 612, 270, 56, 64, 8, rgb(0xE0E0DA));
    for (int i = -2; i <= 2; ++i) {
        ellipsePath(cr, 640 + i * 14, 236 + std::abs(i) * 8, 12, 36);
        setColour(cr, rgb(0x4F9D5B));
        cairo_fill(cr);
    }
}

void paintToilet(cairo_t* cr, const Switches&) {
    wallTiles(cr, 0, 0, 800, 330, 50, kToiletTile);
    tiledFloor(cr, 330, 400, 400, rgb(0xD8DEE3), rgb(0xBCC4CB));
    toilet(cr, 400, 46, 1.0);
    // the paper holder on the right
    chromeRect(cr, 600, 190, 80, 12, 4);
    toiletRoll(cr, 640, 250, 26);
}

void paintToiletShelf(cairo_t* cr, const Switches& s) {
    wallTiles(cr, 0, 0, 800, 400, 60, kToiletTile);
    // the cistern lid along the bottom, seen from above as in its close view:
    // its rim, the little hand basin with its spout at the back, and the
    // pliers lying on it until taken
    {
        ObjectScope lid(cr, obj::CisternLid);
        polygon(cr, {96, 314, 704, 314, 716, 352, 84, 352});
        fillPathGradient(cr, 314, 352, rgb(0xFFFFFF), rgb(0xDADCDE));
        outline(cr, 84, 314, 632, 38, 8, kLine, 1.5, 0.35);
        ellipsePath(cr, 400, 326, 80, 8);
        setColour(cr, rgb(0xD4D8DC));
        cairo_fill(cr);
        chromeRect(cr, 394, 310, 12, 14, 4);
        if (!s.taken) {
            ObjectScope pliers(cr, obj::Pliers);
            placeItemForm(cr, ItemForm::Pliers, 372, 340, 0.16, 0);
        }
    }
    fillGradient(cr, 0, 352, 800, 48, shade(kToiletTile, -0.05), shade(kToiletTile, -0.2));
    if (!s.detail) {
        fillGradient(cr, 0, 0, 800, 40, rgb(0xFFFFFF), rgb(0xF0F0F0));
        ObjectScope shelf(cr, obj::ToiletShelf);
        // an upper board with spare rolls and a basket
        for (int i = 0; i < 4; ++i) toiletRoll(cr, 150 + i * 62, 108, 28);
        roundedRect(cr, 440, 50, 200, 58, 8);
        fillPathGradient(cr, 50, 108, rgb(0xD9B98C), rgb(0xB8925E));
        for (int i = 1; i < 8; ++i)
            strokeLine(cr, 440 + i * 25, 54, 440 + i * 25, 106, rgb(0x9C7A4A), 2);
        fillGradient(cr, 80, 108, 625, 14, shade(kShelfWood, 0.15), shade(kShelfWood, -0.2));
        outline(cr, 80, 108, 625, 14, 1, kLine, 1, 0.4);
        toiletShelf(cr, 80, 705, 250, 1.5);
        chromeRect(cr, 90, 262, 18, 40, 4);
        chromeRect(cr, 680, 262, 18, 40, 4);
        chromeRect(cr, 90, 120, 18, 30, 4);
        chromeRect(cr, 680, 120, 18, 30, 4);
        return;
    }
    // up close: just the rolls and the freshener; the side walls of the
    // cubicle frame the picture
    toiletShelf(cr, -20, 820, 272, 2.2);
    for (int side : {0, 1}) {
        ObjectScope wall(cr, obj::CupboardOpen);
        double x = side ? 700 : 0;
        fillGradient(cr, x, 0, 100, 314, shade(kToiletTile, -0.22), shade(kToiletTile, -0.3));
        strokeLine(cr, side ? 700 : 100, 0, side ? 700 : 100, 314, kLine, 2, 0.4);
    }
}

void paintCisternLid(cairo_t* cr, const Switches& s) {
    // looking down at the cistern lid with its little hand basin at the back
    fillGradient(cr, 0, 0, 800, 400, rgb(0xD8DEE3), rgb(0xB9C1C8));
    wallTiles(cr, 0, 0, 800, 120, 50, kToiletTile);
    ObjectScope lid(cr, obj::CisternLid);
    roundedRect(cr, 90, 100, 620, 330, 40);
    fillPathGradient(cr, 100, 100 + 330, rgb(0xFFFFFF), rgb(0xE0E2E4));
    outline(cr, 90, 100, 620, 330, 40, kLine, 1.5, 0.35);
    ellipsePath(cr, 400, 140, 130, 26);
    fillGradient(cr, 270, 114, 260, 52, rgb(0xD4D8DC), rgb(0xF4F5F6));
    chromeRect(cr, 388, 96, 24, 40, 8);
    if (!s.taken) {
        floorShadow(cr, 370, 232, 52, 13, 0.35);
        ObjectScope pliers(cr, obj::Pliers);
        placeItemForm(cr, ItemForm::Pliers, 372, 225, 0.54, 0);
    }
}

}  // namespace roomtwo
