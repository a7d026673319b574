// Close-ups (400 x 400) and inventory icons (100 x 100) of every item form.
// Both come from one card drawing scaled to the canvas, so icon NNN and
// close-up NNN always show the same thing in the same pose.
#include <cstdio>
#include <string>

#include "items_art.h"
#include "paint.h"
#include "pictures.h"

namespace {

// The card of one item form on a canvas of size x size. The icon sits on a
// light rounded tile so that it reads on the black inventory bar; the
// close-up fills its square with a calm table-top backdrop.
void drawCard(cairo_t* cr, ItemForm form, double size, bool icon) {
    const double u = size / 250.0;  // one card unit in pixels
    if (icon) {
        iconTile(cr, size, {0.93, 0.94, 0.92}, {0.78, 0.81, 0.80});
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
    const CardPose pose = cardPose(form);
    const double s = pose.scale * u;
    floorShadow(cr, size * 0.52, size * 0.56, 100 * s, 80 * s, 0.22);
    placeItemForm(cr, form, size / 2, size / 2, s, pose.angleDeg);
}

bool writeCard(ItemForm form, int size, bool icon, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    drawCard(cr, form, size, icon);
    cairo_destroy(cr);
    bool ok = writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

bool drawItemPictures(const std::string& imgDir) {
    for (int i = 0; i < ItemFormCount; ++i) {
        const auto form = static_cast<ItemForm>(i);
        char name[16];
        std::snprintf(name, sizeof name, "%03d.png", i % 1000);
        if (!writeCard(form, 400, false, imgDir + "/item/" + name)) return false;
        if (!writeCard(form, 100, true, imgDir + "/ico/" + name)) return false;
    }
    return true;
}
