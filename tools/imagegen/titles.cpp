// The title and the ending (800 x 600). The game writes its own prompt at
// (330, 520) and the click count at (600, 580) in small white text, so the
// bottom of both pictures is a calm, dark floor.
#include <cmath>
#include <string>

#include "paint.h"
#include "pictures.h"
#include "pomurin.h"
#include "room_two_kit.h"

namespace {

constexpr Rgb kNight = rgb(0x1E2A3A);
constexpr Rgb kMint = roomtwo::kWall;  // the second room's wall
constexpr Rgb kCream = rgb(0xF2E6CF);

// Pomurin's face on the title and the ending.
constexpr PomurinFace Face{.eyeApart = 0.3,
                           .eyeDy = -0.08,
                           .eyeR = 0.1,
                           .gleamDx = -0.03,
                           .gleamDy = -0.12,
                           .gleamR = 0.035,
                           .cheekApart = 0.5,
                           .cheekDy = 0.12,
                           .cheekRx = 0.12,
                           .cheekRy = 0.07,
                           .smileDy = 0.1,
                           .smileR = 0.14,
                           .smileWidth = 0.05};

// Pomurin, the round pom-pom friend: a fluffy ball with a face and little feet.
void pomurin(cairo_t* cr, double cx, double cy, double r, bool cheering) {
    floorShadow(cr, cx, cy + r * 1.02, r * 0.9, r * 0.16, 0.35);
    for (int foot : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + foot * r * 0.4, cy + r * 0.92);
        cairo_scale(cr, r * 0.24, r * 0.13);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, shade(kPom, -0.3));
        cairo_fill(cr);
    }
    pomurinBall(cr, cx, cy, r);
    PomurinFace face = Face;
    face.eyesShut = cheering;
    pomurinFace(cr, cx, cy, r, face);
    pomurinSprout(cr, cx, cy, r, 0.06, 0.14, 0.07);
}

// Title text with a soft dark outline so it reads on any background.
void outlinedTitle(cairo_t* cr, const std::string& text, const std::string& font, double cx,
                   double cy, Rgb fill, Rgb edge) {
    for (int dx = -3; dx <= 3; dx += 3)
        for (int dy = -3; dy <= 3; dy += 3)
            if (dx || dy) drawLabel(cr, text, font, cx + dx, cy + dy, edge, true);
    drawLabel(cr, text, font, cx, cy, fill, true);
}

// A wooden door in its frame; openness 0 shut, 1 wide open (the leaf swings
// towards the viewer on its left hinge) showing what lies beyond.
void door(cairo_t* cr, double x, double y, double w, double h, double openness, bool daylight) {
    fillRect(cr, x - 14, y - 14, w + 28, h + 14, rgb(0xF7F5EF));
    if (daylight) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.80, 0.98);
        cairo_pattern_add_color_stop_rgb(p, 0.65, 0.92, 0.97, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 0.66, 0.55, 0.80, 0.40);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.40, 0.68, 0.30);
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_arc(cr, x + w * 0.7, y + h * 0.2, w * 0.12, 0, 2 * M_PI);
        setColour(cr, rgb(0xFFF3B0));
        cairo_fill(cr);
    } else {
        fillGradient(cr, x, y, w, h, rgb(0xFFF6D8), rgb(0xF6D98A));
    }
    const double leafW = w * (1 - openness * 0.82);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + leafW, y + openness * h * 0.06);
    cairo_line_to(cr, x + leafW, y + h - openness * h * 0.04);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.80, 0.58, 0.38);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.42, 0.26);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, x + leafW - 16, y + h * 0.52, 7, 0, 2 * M_PI);
    setColour(cr, rgb(0xE2C25A));
    cairo_fill(cr);
}

void wallAndFloor(cairo_t* cr, Rgb wall) {
    fillGradient(cr, 0, 0, 800, 470, shade(wall, 0.15), shade(wall, -0.1));
    // the dark floor the game's small texts sit on
    fillGradient(cr, 0, 470, 800, 130, shade(kNight, 0.15), kNight);
    fillRect(cr, 0, 466, 800, 6, shade(wall, -0.35));
}

void drawTitle(cairo_t* cr) {
    // two rooms side by side: the cream bedroom and the mint kitchen
    fillGradient(cr, 0, 0, 400, 470, shade(kCream, 0.12), shade(kCream, -0.1));
    fillGradient(cr, 400, 0, 400, 470, shade(kMint, 0.12), shade(kMint, -0.1));
    fillRect(cr, 398, 0, 4, 470, rgb(0xC9BBA0));
    fillGradient(cr, 0, 470, 800, 130, shade(kNight, 0.15), kNight);
    fillRect(cr, 0, 466, 800, 6, rgb(0x8C7A62));
    // a bed corner on the left, a kitchen counter on the right
    softBox(cr, 40, 360, 220, 100, 12, rgb(0x7FA7D9));
    softBox(cr, 40, 340, 70, 40, 10, rgb(0xFFFFFF));
    softBox(cr, 600, 330, 170, 130, 4, rgb(0xF4F4F0));
    fillRect(cr, 594, 322, 182, 12, rgb(0xB8BEC4));
    // the door between them, a little open, warm light behind it
    door(cr, 330, 250, 140, 216, 0.35, false);
    pomurin(cr, 520, 410, 48, false);
    outlinedTitle(cr, "脱出ゲーム", "Noto Sans CJK JP Bold 86px", 400, 92, rgb(0xFFFFFF),
                  rgb(0x2E4057));
    outlinedTitle(cr, "ぽむりんと共に", "Noto Sans CJK JP Bold 44px", 400, 190, rgb(0xF7A8C4),
                  rgb(0x2E4057));
}

void drawEnding(cairo_t* cr) {
    wallAndFloor(cr, kMint);
    // the exit door wide open onto a sunny day, light spilling in
    door(cr, 300, 150, 200, 316, 1.0, true);
    cairo_move_to(cr, 300, 466);
    cairo_line_to(cr, 500, 466);
    cairo_line_to(cr, 640, 600);
    cairo_line_to(cr, 160, 600);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 466, 0, 600);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.8, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.8, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    pomurin(cr, 400, 400, 56, true);
    outlinedTitle(cr, "脱出成功！", "Noto Sans CJK JP Bold 80px", 400, 80, rgb(0xFFE066),
                  rgb(0x2E4057));
    drawLabel(cr, "おめでとう！", "Noto Sans CJK JP Bold 30px", 650, 260, rgb(0x2E4057), true);
    drawLabel(cr, "ぽむりんと一緒に外へ", "Noto Sans CJK JP Regular 22px", 150, 260, rgb(0x2E4057),
              true);
}

bool writePicture(void (*draw)(cairo_t*), const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    bool ok = writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

bool drawTitlePictures(const std::string& imgDir) {
    return writePicture(drawTitle, imgDir + "/title/title2.png") &&
           writePicture(drawEnding, imgDir + "/title/ending2.png");
}
