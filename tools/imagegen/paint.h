// Art direction: README.md in this folder (palettes, item looks, clues).
// Small drawing helpers over cairo and pango shared by every picture of the
// game: surfaces, colours, soft shapes, Japanese text, and writing files.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

struct Rgb {
    double r, g, b;
};
// 0xRRGGBB to cairo's 0..1 channels.
constexpr Rgb rgb(std::uint32_t c) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}
// A colour made lighter (amount > 0) or darker (amount < 0), -1..1.
Rgb shade(Rgb c, double amount);

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
// Filled rectangle in a flat colour or in a vertical gradient from top to bottom.
void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c);
void fillGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// Fills the current path with a vertical gradient from y0 (top) to y1.
void fillPathGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// The tile of a bar icon, `size` square: black behind its rounded corners, the
// rounded square 4 px in shaded from `top` to `bottom`.
void iconTile(cairo_t* cr, double size, Rgb top, Rgb bottom);
// Rounded rectangle path (no fill).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Ellipse path centred on (cx, cy) as a new sub-path (no fill).
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Polygon path from a flat list of x, y pairs.
void polygon(cairo_t* cr, std::initializer_list<double> xy);
// The desk lamp's glare across a lock's plate or wheels at x, y, w x h:
// a slanted band of light, brightest in its middle, inside the rounded
// rectangle of `radius`.
void lampGlare(cairo_t* cr, double x, double y, double w, double h, double radius);
void fillPolygon(cairo_t* cr, Rgb colour, std::initializer_list<double> xy, double alpha = 1.0);
void strokeLine(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour, double width,
                double alpha = 1.0);
void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour,
                 double alpha = 1.0);
// A rounded box in one flat colour with a darker outline, no shadow.
void flatBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour);
// A rounded, gradient-filled box with a soft drop shadow: the basic piece of
// furniture in this style.
void softBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c);
// A blurred-looking shadow ellipse on the floor under an object.
void floorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

// UTF-8 text (Japanese allowed) drawn with pango: font like "Noto Sans CJK JP
// Bold 40", top-left at (x, y), or centred on (x, y) when centred is true.
void drawLabel(cairo_t* cr, const std::string& text, const std::string& font, double x, double y,
               Rgb colour, bool centred = false);

// Writes the surface as JPEG (quality 90) or PNG; false on failure.
bool writeJpeg(cairo_surface_t* surface, const std::string& path);
bool writePng(cairo_surface_t* surface, const std::string& path);
