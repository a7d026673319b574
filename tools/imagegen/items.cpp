// Close-ups (400 x 400) and inventory icons (100 x 100) of every item form.
// Both come from one card drawing scaled to the canvas, so icon NNN and
// close-up NNN always show the same thing in the same pose.
#include <array>
#include <cstdio>
#include <string>

#include "items_art.h"
#include "paint.h"
#include "pictures.h"

namespace {

struct CardPose {
    ItemForm form;
    double angleDeg;  // long things lie diagonally to use the square
    double scale;     // item frame units per card unit (card is 250 units wide)
};

// One row per picture number, 000 to 020.
constexpr std::array<CardPose, itemFormCount> kPoses{{
    {ItemForm::Dye, 0, 1.0},
    {ItemForm::Scissors, -35, 1.05},
    {ItemForm::Capsule, 0, 1.1},
    {ItemForm::Key, -30, 1.05},
    {ItemForm::Banknote, -8, 1.12},
    {ItemForm::GreenKey, -30, 1.05},
    {ItemForm::Hammer, -35, 1.05},
    {ItemForm::Pliers, -35, 1.05},
    {ItemForm::CupEmpty, 0, 1.0},
    {ItemForm::CupWater, 0, 1.0},
    {ItemForm::CupRedWater, 0, 1.0},
    {ItemForm::Pencil, -35, 1.05},
    {ItemForm::WireBentOnce, -25, 1.05},
    {ItemForm::WireShaped, -25, 1.05},
    {ItemForm::WireStraight, -20, 1.05},
    {ItemForm::Battery, -30, 1.0},
    {ItemForm::NumberMemo, 0, 1.15},
    {ItemForm::RedMemo, 0, 1.15},
    {ItemForm::Picture, -5, 1.15},
    {ItemForm::NumberMemoRevealed, 0, 1.15},
    {ItemForm::RedMemoRevealed, 0, 1.15},
}};
static_assert(kPoses.size() == ItemFormCount);
constexpr bool posesInFormOrder() {
    for (std::size_t i = 0; i < kPoses.size(); ++i)
        if (kPoses[i].form != static_cast<int>(i)) return false;
    return true;
}
static_assert(posesInFormOrder());

// The card of one item form on a canvas of size x size. The icon sits on a
// light rounded tile so that it reads on the black inventory bar; the
// close-up fills its square with a calm table-top backdrop.
void drawCard(cairo_t* cr, const CardPose& pose, double size, bool icon) {
    const double u = size / 250.0;  // one card unit in pixels
    if (icon) {
        fillRect(cr, 0, 0, size, size, rgb(0x000000));
        roundedRect(cr, 4, 4, size - 8, size - 8, 14);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, size - 4);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.94, 0.92);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.81, 0.80);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        fillGradient(cr, 0, 0, size, size, rgb(0xEDF3EF), rgb(0xC9D6CF));
        cairo_pattern_t* p = cairo_pattern_create_radial(size * 0.45, size * 0.42, 0, size * 0.45,
                                                         size * 0.42, size * 0.7);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    const double s = pose.scale * u;
    floorShadow(cr, size * 0.52, size * 0.56, 100 * s, 80 * s, 0.22);
    placeItemForm(cr, pose.form, size / 2, size / 2, s, pose.angleDeg);
}

bool writeCard(const CardPose& pose, int size, bool icon, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    drawCard(cr, pose, size, icon);
    cairo_destroy(cr);
    bool ok = writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

bool drawItemPictures(const std::string& imgDir) {
    for (std::size_t i = 0; i < kPoses.size(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.png", static_cast<int>(i) % 1000);
        if (!writeCard(kPoses[i], 400, false, imgDir + "/item/" + name)) return false;
        if (!writeCard(kPoses[i], 100, true, imgDir + "/ico/" + name)) return false;
    }
    return true;
}
