// A room's view pictures as one constant table: each row names a picture
// number, the painter of its view and the switches of that variant. Both
// rooms list theirs this way (room_one.cpp, room_two.cpp) and hand the table
// to drawViews, which paints and writes every row.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "id_pass.h"
#include "paint.h"

// One picture: img/view/NNN.jpg, NNN its pic:: number, painted by `paint`
// with `switches` (each room has its own Switches: what can change in its
// views).
template <typename Switches>
struct ViewPicture {
    int number;
    void (*paint)(cairo_t*, const Switches&);
    Switches switches;
};

// Paints every row of the table as an opaque 800 x 400 view on a canvas
// filled with the room's wall colour, and writes it; then paints it once more
// as its ID picture (id_pass.h) into idDir/view/NNN.png. False as soon as a
// file could not be written.
template <typename Switches, std::size_t N>
bool drawViews(const std::string& imgDir, const std::string& idDir, Rgb wall,
               const std::array<ViewPicture<Switches>, N>& pictures) {
    for (const ViewPicture<Switches>& picture : pictures) {
        char name[32];
        bool ok = true;
        for (bool ids : {false, true}) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 400);
            if (ids) beginIdPass(surface);
            cairo_t* cr = cairo_create(surface);
            fillRect(cr, 0, 0, 800, 400, wall);
            picture.paint(cr, picture.switches);
            cairo_destroy(cr);
            if (ids) {
                std::snprintf(name, sizeof name, "/view/%03d.png", picture.number % 1000);
                ok = endIdPass(idDir + name);
            } else {
                std::snprintf(name, sizeof name, "/view/%03d.jpg", picture.number % 1000);
                ok = writeJpeg(surface, imgDir + name);
            }
            cairo_surface_destroy(surface);
            if (!ok) return false;
        }
    }
    return true;
}
