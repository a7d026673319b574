// The entrance: the heavy exit door, the shoes on the stone floor in front of
// it, the shoe cabinet beside it with its drawer and its spotless top.
#include <array>
#include <cmath>
#include <initializer_list>

#include "id_pass.h"
#include "items_art.h"
#include "room_two_views.h"

namespace roomtwo {

namespace {

constexpr Rgb kExitDoor = rgb(0x5E7A8C);
constexpr Rgb kStone = rgb(0x9EA3A6);
constexpr Rgb kStoneGrout = rgb(0x878C90);
constexpr Rgb kCabinet = kWood;  // the shoe cabinet, like the kitchen cupboards

// How the exit door's lock shows, up close and from across the hall alike.
enum class ExitLock { Shut, Unlocked };

// The exit door's face in the box (x, y, w, h): steel panel, lever handle,
// lock cylinder with a keyhole, the lock's lamp (red shut, green unlocked),
// and a peephole.
void exitDoorFace(cairo_t* cr, double x, double y, double w, double h, ExitLock lock) {
    const bool unlocked = lock == ExitLock::Unlocked;
    const double k = w / 300.0;
    fillRect(cr, x - 14 * k, y - 14 * k, w + 28 * k, h + 14 * k, rgb(0x8D979E));
    roundedRect(cr, x, y, w, h, 3 * k);
    fillPathGradient(cr, y, y + h, shade(kExitDoor, 0.15), shade(kExitDoor, -0.15));
    outline(cr, x + 22 * k, y + 26 * k, w - 44 * k, h * 0.4, 4 * k, shade(kExitDoor, -0.4), 2 * k,
            0.6);
    outline(cr, x + 22 * k, y + h * 0.52, w - 44 * k, h * 0.4, 4 * k, shade(kExitDoor, -0.4), 2 * k,
            0.6);
    // peephole
    cairo_arc(cr, x + w / 2, y + h * 0.2, 7 * k, 0, 2 * M_PI);
    setColour(cr, rgb(0x2B2E33));
    cairo_fill(cr);
    // lever handle
    const double hx = x + 40 * k, hy = y + h * 0.55;
    chromeRect(cr, hx - 10 * k, hy - 30 * k, 20 * k, 80 * k, 6 * k);
    chromeRect(cr, hx - 4 * k, hy - 6 * k, 70 * k, 14 * k, 6 * k);
    // lock cylinder with its keyhole, and the thumb-turn mark beside it
    const double ly = hy - 70 * k;
    cairo_arc(cr, hx, ly, 17 * k, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(hx - 5 * k, ly - 5 * k, 2 * k, hx, ly, 18 * k);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.92, 0.70);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.70, 0.58, 0.25);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    cairo_translate(cr, hx, ly);
    if (unlocked) cairo_rotate(cr, M_PI / 2);  // the key slot turned a quarter
    cairo_arc(cr, 0, -5 * k, 4.5 * k, 0, 2 * M_PI);
    setColour(cr, rgb(0x1C1E22));
    cairo_fill(cr);
    cairo_move_to(cr, -3 * k, -4 * k);
    cairo_line_to(cr, 3 * k, -4 * k);
    cairo_line_to(cr, 4.5 * k, 10 * k);
    cairo_line_to(cr, -4.5 * k, 10 * k);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // the lock's lamp
    const double lampX = hx + 38 * k;
    roundedRect(cr, lampX - 11 * k, ly - 11 * k, 22 * k, 22 * k, 5 * k);
    setColour(cr, rgb(0x2B2E33));
    cairo_fill(cr);
    cairo_arc(cr, lampX, ly, 7 * k, 0, 2 * M_PI);
    setColour(cr, unlocked ? rgb(0x39E05A) : rgb(0xD8322E));
    cairo_fill(cr);
    if (unlocked) {
        cairo_arc(cr, lampX, ly, 13 * k, 0, 2 * M_PI);
        setColour(cr, rgb(0x39E05A), 0.35);
        cairo_fill(cr);
    }
}

// The umbrella stand beside the exit door, its base centred on cx at baseY.
void umbrellaStand(cairo_t* cr, double cx, double baseY, double k) {
    floorShadow(cr, cx, baseY + 2 * k, 44 * k, 8 * k, 0.3);
    ObjectScope stand(cr, obj::UmbrellaStand);
    softBox(cr, cx - 30 * k, baseY - 80 * k, 60 * k, 80 * k, 6 * k, rgb(0x6F8FA8));
    cairo_move_to(cr, cx - 12 * k, baseY - 78 * k);
    cairo_line_to(cr, cx - 24 * k, baseY - 180 * k);
    cairo_move_to(cr, cx + 10 * k, baseY - 78 * k);
    cairo_line_to(cr, cx + 22 * k, baseY - 170 * k);
    setColour(cr, rgb(0x2E3B47));
    cairo_set_line_width(cr, 6 * k);
    cairo_stroke(cr);
}

void brush(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h * 0.55, h * 0.2);
    fillPathGradient(cr, y, y + h * 0.55, rgb(0x8B5A2B), rgb(0x6B4220));
    fillRect(cr, x + w * 0.05, y + h * 0.55, w * 0.9, h * 0.45, rgb(0x2E2A26));
}

// Sparkles of fresh polish on the shoe cabinet's top: x, y and size of each.
void polishSparkles(cairo_t* cr, std::initializer_list<std::array<double, 3>> sparkles,
                    double width) {
    for (auto [x, y, r] : sparkles) {
        cairo_move_to(cr, x - r, y);
        cairo_line_to(cr, x + r, y);
        cairo_move_to(cr, x, y - r);
        cairo_line_to(cr, x, y + r);
        setColour(cr, rgb(0xFFFFFF), 0.9);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
}

void polishTin(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy + r * 0.25, r, r * 0.45);
    setColour(cr, rgb(0x7A4B1F));
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, r, r * 0.42);
    setColour(cr, rgb(0xD9A441));
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, r * 0.6, r * 0.24);
    setColour(cr, rgb(0xA8702A));
    cairo_fill(cr);
}

// What the shoe cabinet's open drawer shows: nothing where it is too small
// to tell, or its brush, polish, cloths and the hammer (unless taken).
enum class Drawer { TooSmall, WithHammer, WithoutHammer };

// The shoe cabinet as its close view shows it, in that view's coordinates
// (x 190..654, y 0..366, standing on y = 366): the polished top with its
// sparkles, the upper drawer shut, a narrow door at the right, and the lower
// drawer pulled out. Every view of the entrance draws this one, scaled.
void shoeCabinet(cairo_t* cr, Drawer drawer) {
    floorShadow(cr, 425, 368, 240, 10, 0.3);
    ObjectScope cabinet(cr, obj::ShoeCabinet);
    {
        ObjectScope top(cr, obj::CabinetTop);
        polygon(cr, {222, 0, 628, 0, 654, 50, 196, 50});
        fillPathGradient(cr, 0, 50, shade(kCabinet, 0.15), shade(kCabinet, 0.32));
        fillPolygon(cr, rgb(0xFFFFFF), {300, 6, 440, 4, 470, 40, 320, 44}, 0.25);
        polishSparkles(cr, {{350, 24, 9}, {520, 14, 6}, {580, 34, 5}}, 2);
        fillGradient(cr, 192, 50, 466, 12, shade(kCabinet, -0.05), shade(kCabinet, -0.3));
    }
    fillGradient(cr, 200, 62, 450, 304, shade(kCabinet, 0.05), shade(kCabinet, -0.15));
    // an upper drawer shut, and a narrow door at the right
    {
        ObjectScope upper(cr, obj::CabinetDrawer);
        cupboardDoor(cr, 208, 72, 434, 84, kCabinet, 425, 114);
    }
    {
        ObjectScope side(cr, obj::CabinetDoor);
        cupboardDoor(cr, 584, 166, 58, 192, kCabinet, 596, 260);
    }
    // the lower drawer pulled out: its inside seen from above, then its front
    ObjectScope open(cr, obj::ShoeDrawer);
    cairo_move_to(cr, 212, 168);
    cairo_line_to(cr, 572, 168);
    cairo_line_to(cr, 576, 292);
    cairo_line_to(cr, 196, 292);
    cairo_close_path(cr);
    fillPathGradient(cr, 168, 292, rgb(0x4A3728), rgb(0x7A5E46));
    cairo_move_to(cr, 222, 176);
    cairo_line_to(cr, 562, 176);
    cairo_line_to(cr, 566, 288);
    cairo_line_to(cr, 206, 288);
    cairo_close_path(cr);
    fillPathGradient(cr, 176, 288, shade(kCabinet, -0.3), shade(kCabinet, -0.05));
    if (drawer != Drawer::TooSmall) {
        // as the drawer's own view shows them, seen from further off
        brush(cr, 236, 196, 70, 26);
        polishTin(cr, 510, 214, 22);
        roundedRect(cr, 482, 250, 58, 24, 5);
        fillPathGradient(cr, 250, 274, rgb(0xF2EEE4), rgb(0xD8D2C4));
        roundedRect(cr, 246, 260, 64, 16, 4);
        setColour(cr, rgb(0xD84E4E));
        cairo_fill(cr);
        if (drawer == Drawer::WithHammer) {
            ObjectScope hammer(cr, obj::Hammer);
            placeItemForm(cr, ItemForm::Hammer, 391, 246, 0.42, 0);
        }
    }
    softBox(cr, 190, 290, 392, 72, 4, kCabinet);
    outline(cr, 190, 290, 392, 72, 4, shade(kCabinet, -0.5), 1.5, 0.8);
    chromeRect(cr, 356, 318, 60, 12, 5);
}

// The shoe cabinet drawn k times its close view's size, its left end at x
// and standing on the floor at floorY.
void shoeCabinetAt(cairo_t* cr, double x, double floorY, double k, Drawer drawer) {
    ObjectScope whole(cr, obj::ShoeCabinet, ObjectScope::Whole);
    cairo_save(cr);
    cairo_translate(cr, x - 190 * k, floorY - 366 * k);
    cairo_scale(cr, k, k);
    shoeCabinet(cr, drawer);
    cairo_restore(cr);
}

}  // namespace

void paintEntranceWall(cairo_t* cr, const Switches& s) {
    wallBackdrop(cr);
    // the sunken stone floor of the entrance in front of the door
    cairo_save(cr);
    cairo_rectangle(cr, 150, 300, 350, 100);
    cairo_clip(cr);
    tiledFloor(cr, 300, 400, 320, kStone, kStoneGrout);
    cairo_restore(cr);
    fillRect(cr, 150, 384, 350, 16, rgb(0xB58A5E));
    {
        ObjectScope door(cr, obj::ExitDoor);
        exitDoorFace(cr, 206, 34, 230, 266, s.exitUnlocked ? ExitLock::Unlocked : ExitLock::Shut);
    }
    {
        ObjectScope shoes(cr, obj::Shoes);
        sneakers(cr, 286, 320, 78, 38);
    }
    // the umbrella stand and the low shoe cabinet on either side of the
    // door, as the door's close view shows them
    umbrellaStand(cr, 172, 300, 0.3);
    shoeCabinetAt(cr, 450, 300, 56.0 / 464, Drawer::TooSmall);
    // around the corner on the right: the near end of the kitchen wall, the
    // stove counter under its hood, as that wall shows it (the sink and its
    // towel lie further along, out of sight from here)
    strokeLine(cr, 510, 14, 510, 300, shade(kWall, -0.2), 2);
    {
        ObjectScope counter(cr, obj::Counter, ObjectScope::Whole);
        kitchenCounter(cr, 550, 800);
    }
    // the passage to the toilet on the left, seen in perspective: the toilet
    // door takes most of its wall, as the toilet wall shows it
    fillPolygon(cr, shade(kWall, -0.1), {0, 0, 140, 24, 140, 300, 0, 380});
    ObjectScope toiletDoor(cr, obj::ToiletDoor);
    fillPolygon(cr, rgb(0xF7F5EF), {16, 12, 132, 30, 132, 302, 16, 362});
    if (s.open) {
        // the padlock gone, the door swung into the toilet: its tiles inside
        cairo_save(cr);
        polygon(cr, {22, 22, 126, 38, 126, 300, 22, 352});
        cairo_clip(cr);
        wallTiles(cr, 22, 22, 104, 330, 16, rgb(0xE3ECF3));
        cairo_restore(cr);
        fillPolygon(cr, shade(rgb(0xF1EEE6), -0.12), {126, 38, 138, 44, 138, 296, 126, 300});
    } else {
        polygon(cr, {22, 22, 126, 38, 126, 300, 22, 352});
        setColour(cr, rgb(0xF1EEE6));
        cairo_fill(cr);
        greenPadlock(cr, 112, 200, 0.6);
    }
    polygon(cr, {22, 22, 126, 38, 126, 300, 22, 352});
    setColour(cr, kLine, 0.4);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    strokeLine(cr, 140, 300, 0, 380, shade(kWall, -0.35), 3);
}

void paintShoes(cairo_t* cr, const Switches&) {
    // the raised wooden floor at the back, the stone entrance floor in front
    fillGradient(cr, 0, 0, 800, 80, rgb(0xC89B6C), rgb(0xA8784C));
    fillGradient(cr, 0, 80, 800, 24, rgb(0x8E6440), rgb(0x6E4C30));
    tiledFloor(cr, 104, 400, 400, kStone, kStoneGrout);
    ObjectScope shoes(cr, obj::Shoes);
    sneakers(cr, 284, 124, 240, 200);
}

void paintExitDoor(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 330, shade(kWall, 0.1), shade(kWall, -0.05));
    tiledFloor(cr, 330, 400, 400, kStone, kStoneGrout);
    {
        ObjectScope door(cr, obj::ExitDoor);
        exitDoorFace(cr, 240, 0, 320, 360, s.open ? ExitLock::Unlocked : ExitLock::Shut);
    }
    umbrellaStand(cr, 120, 350, 1.0);  // at the left
    // the shoe cabinet at the right edge, its drawer out as up close
    shoeCabinetAt(cr, 684, 372, 0.3, s.taken ? Drawer::WithoutHammer : Drawer::WithHammer);
}

void paintShoeCabinet(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 400, shade(kWall, 0.05), shade(kWall, -0.1));
    tiledFloor(cr, 366, 400, 400, kStone, kStoneGrout);
    shoeCabinet(cr, s.taken ? Drawer::WithoutHammer : Drawer::WithHammer);
}

void paintShoeDrawer(cairo_t* cr, const Switches& s) {
    // looking down into the drawer: its wooden floor and walls
    fillGradient(cr, 0, 0, 800, 400, shade(kCabinet, -0.3), shade(kCabinet, -0.45));
    roundedRect(cr, 90, 60, 620, 320, 10);
    fillPathGradient(cr, 60, 60 + 320, shade(kCabinet, 0.1), shade(kCabinet, -0.1));
    outline(cr, 90, 60, 620, 320, 10, kLine, 2, 0.5);
    {
        ObjectScope care(cr, obj::ShoeCare);
        brush(cr, 140, 110, 130, 50);
        polishTin(cr, 620, 140, 40);
        roundedRect(cr, 560, 270, 110, 70, 8);
        fillPathGradient(cr, 270, 270 + 70, rgb(0xF2EEE4), rgb(0xD8D2C4));
        roundedRect(cr, 130, 300, 120, 40, 6);
        setColour(cr, rgb(0xD84E4E));
        cairo_fill(cr);
    }
    if (!s.taken) {
        floorShadow(cr, 400, 276, 80, 10, 0.35);
        ObjectScope hammer(cr, obj::Hammer);
        placeItemForm(cr, ItemForm::Hammer, 398, 262, 0.8, 0);
    }
}

void paintCabinetTop(cairo_t* cr, const Switches&) {
    // the bare, polished top of the shoe cabinet, with the wall behind
    fillGradient(cr, 0, 0, 800, 120, shade(kWall, 0.1), shade(kWall, -0.05));
    fillGradient(cr, 0, 120, 800, 280, shade(kCabinet, 0.25), shade(kCabinet, -0.05));
    fillPolygon(cr, rgb(0xFFFFFF), {120, 180, 420, 160, 480, 240, 160, 270}, 0.22);
    polishSparkles(cr, {{260, 200, 14}, {520, 250, 10}, {640, 180, 8}}, 3);
}

}  // namespace roomtwo
