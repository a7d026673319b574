// The ID pass: a view painted a second time, in which every thing a click
// acts on is recorded in the flat colour of its object (picture_objects.h).
// A painter marks a thing with an ObjectScope around the calls that draw it;
// outside the ID pass the scope does nothing, so the picture itself is drawn
// exactly as without it. Inside the pass, the scope draws the thing into a
// group of its own, takes the pixels the group covers by at least half as the
// thing's (so the ID picture has no soft edges), and lays the group on the
// picture as usual. A pixel that something else covers later is no longer
// the thing's: at the end, a pixel keeps its object only where the finished
// picture still shows what the thing drew there.
#pragma once

#include <cairo.h>

#include <string>

#include "presentation/picture_objects.h"

class ObjectScope {
public:
    // A `whole` thing keeps every pixel drawn inside it, also those of the
    // smaller things it is drawn with (the bed seen from afar, with its
    // pillow and its sound machine), except the items lying there.
    enum Kind { Part, Whole };
    ObjectScope(cairo_t* cr, obj::Object object, Kind kind = Part);
    ~ObjectScope();
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;

private:
    cairo_t* cr_;
    obj::Object object_;
    unsigned since_;
    bool active_;
    Kind kind_;
};

// Whether an ID pass is being painted.
bool idPassRunning();

// Draws one piece of furniture that is two things, split at the pixel row
// y: `above` over it, `below` from it down (a cupboard's upper and lower
// doors). Outside the ID pass it is drawn once; inside, once clipped to each
// side of the row, which leaves every pixel as it was.
template <typename Draw>
void splitThing(cairo_t* cr, int y, obj::Object above, obj::Object below, Draw draw) {
    if (!idPassRunning()) {
        draw();
        return;
    }
    for (int part = 0; part < 2; ++part) {
        ObjectScope thing(cr, part == 0 ? above : below);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        if (part == 0)
            cairo_rectangle(cr, -10000, -10000, 20000, 10000 + y);
        else
            cairo_rectangle(cr, -10000, y, 20000, 20000);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_clip(cr);
        draw();
        cairo_restore(cr);
    }
}

// Draws a surface of which one rectangle, x0..x1 by y0..y1 in pixels, is a
// thing of its own (a drawer's front on the body of a chest): the rest of it
// stays with the thing it is drawn in. Outside the ID pass it is drawn once;
// inside, once clipped around the rectangle and once clipped to it as
// `object`, which leaves every pixel as it was.
template <typename Draw>
void areaThing(cairo_t* cr, int x0, int y0, int x1, int y1, obj::Object object, Draw draw) {
    if (!idPassRunning()) {
        draw();
        return;
    }
    for (int part = 0; part < 2; ++part) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        if (part == 0) cairo_rectangle(cr, -10000, -10000, 20000, 20000);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_restore(cr);
        cairo_save(cr);
        const cairo_fill_rule_t rule = cairo_get_fill_rule(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, rule);
        if (part == 0) {
            draw();
        } else {
            ObjectScope thing(cr, object);
            draw();
        }
        cairo_restore(cr);
    }
}

// Starts recording on a canvas of width x height; the painter then paints
// into `picture` (an RGB24 image surface of that size) as usual.
void beginIdPass(cairo_surface_t* picture);
// Ends recording and writes the ID picture as a PNG; false if it could not
// be written.
bool endIdPass(const std::string& path);
