// Pomurin's hint sign: the icon that shows in the inventory bar's empty
// sixteenth cell once the player seems stuck. Pomurin's face on a warm
// yellow tile, asking with a "?" in a speech bubble: something to click, and
// clearly not one of the items on their grey tiles.
#include <cmath>

#include "paint.h"
#include "pictures.h"
#include "pomurin.h"
#include "presentation/picture_numbers.h"

namespace {

constexpr int Size = 100;
constexpr Rgb kInk = rgb(0x2B1E24);

// The face as on the title, here looking up towards the bubble.
constexpr PomurinFace Face{.eyeApart = 0.3,
                           .eyeDx = 0.05,
                           .eyeDy = -0.12,
                           .eyeR = 0.12,
                           .gleamDx = 0.02,
                           .gleamDy = -0.17,
                           .gleamR = 0.045,
                           .cheekApart = 0.52,
                           .cheekDy = 0.14,
                           .cheekRx = 0.13,
                           .cheekRy = 0.08,
                           .smileDx = 0.03,
                           .smileDy = 0.12,
                           .smileR = 0.12,
                           .smileWidth = 0.07,
                           .roundSmile = true};

// A "?" drawn as strokes, centred on (cx, cy), h high: the hook, the stem
// and the dot.
void drawQuestionMark(cairo_t* cr, double cx, double cy, double h, Rgb colour) {
    const double r = h * 0.28, top = cy - h / 2;
    setColour(cr, colour);
    cairo_set_line_width(cr, h * 0.17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, cx, top + r, r, M_PI, 2.4 * M_PI);
    cairo_curve_to(cr, cx + r * 0.1, top + r * 2.2, cx, top + r * 2.3, cx, top + h * 0.68);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + h / 2 - h * 0.08, h * 0.1, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A round white bubble with a short tail towards the face, and the "?".
void drawBubble(cairo_t* cr, double cx, double cy, double r) {
    polygon(cr, {cx - r * 0.75, cy + r * 0.35, cx - r * 1.35, cy + r * 1.25, cx - r * 0.2,
                 cy + r * 0.8});
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, rgb(0xFFFFFF));
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The tail's seam under the circle, painted over.
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
    setColour(cr, rgb(0xFFFFFF));
    cairo_fill(cr);
    drawQuestionMark(cr, cx, cy, r * 1.1, rgb(0xE0486E));
}

}  // namespace

bool drawHintSign(const std::string& imgDir) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size, Size);
    cairo_t* cr = cairo_create(surface);
    iconTile(cr, Size, {1.0, 0.96, 0.78}, {0.96, 0.83, 0.50});  // warmer than the items'
    floorShadow(cr, 40, 86, 26, 6, 0.2);
    pomurinBall(cr, 40, 60, 27);
    pomurinFace(cr, 40, 60, 27, Face);
    drawBubble(cr, 72, 28, 16);
    cairo_destroy(cr);
    bool ok = writePng(surface, imgDir + "/" + HintSignPicture);
    cairo_surface_destroy(surface);
    return ok;
}
