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
    ObjectScope(cairo_t* cr, obj::Object object);
    ~ObjectScope();
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;

private:
    cairo_t* cr_;
    obj::Object object_;
    unsigned since_;
};

// Starts recording on a canvas of width x height; the painter then paints
// into `picture` (an RGB24 image surface of that size) as usual.
void beginIdPass(cairo_surface_t* picture);
// Ends recording and writes the ID picture as a PNG; false if it could not
// be written.
bool endIdPass(const std::string& path);
