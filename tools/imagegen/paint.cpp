/*
 * Wraps cairo, pango and libjpeg calls into the drawing steps the pictures share. roundedRect and
 * ellipsePath only add geometry to the current path, while polygon starts a fresh one. The fill
 * and stroke helpers set a source, then fill or stroke and consume the path, so a caller builds a
 * path and hands it to fillPathGradient or a cairo fill. Most helpers leave the colour, pattern or
 * line width they set on the context for what is drawn next. The two writers flush the surface,
 * write the image to a file and return false on failure.
 */
#include "paint.h"

#include <jpeglib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// Positive amounts move each channel toward 1 by that share of the gap, and negative ones scale it
// toward 0. With v = 0.2, amount 0.5 gives 0.6 and amount -0.5 gives 0.1, while 1 gives white and
// -1 black.
Rgb shade(Rgb c, double amount) {
    auto mix = [amount](double v) {
        return amount >= 0 ? v + (1.0 - v) * amount : v * (1.0 + amount);
    };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    setColour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void fillPathGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    // The gradient runs along y only, so every point at the same height gets the same colour.
    // cairo_fill consumes the path, and the pattern can be released because the context keeps its
    // own reference while it is the source.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, x, y, w, h);
    fillPathGradient(cr, y, y + h, top, bottom);
}

void iconTile(cairo_t* cr, double size, Rgb top, Rgb bottom) {
    // The whole square is painted black first, so the corners outside the rounded square stay
    // black and not transparent. The rounded square is inset 4 px with radius 14.
    fillRect(cr, 0, 0, size, size, rgb(0x000000));
    roundedRect(cr, 4, 4, size - 8, size - 8, 14);
    fillPathGradient(cr, 4, size - 4, top, bottom);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is clamped to half the shorter side: a 20 x 10 box asked for radius 14 gets r =
    // 5, so its short ends become half circles.
    double r = std::min({radius, w / 2, h / 2});
    // The new sub-path stops cairo_arc joining this outline to an earlier current point with a
    // straight line. The arcs run clockwise from the top-right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale turns the unit circle into the ellipse. cairo keeps the path as built, so
    // restoring the matrix keeps the ellipse while later strokes are not stretched.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void softBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c) {
    // Six layers of alpha 0.035, each 1 px right and 1.5 px down further than the next, stack
    // darkest where all overlap and fade out toward 6 px right and 9 px down.
    for (int i = 6; i >= 1; --i) {  // layered shadow, offset down-right
        roundedRect(cr, x + i, y + i * 1.5, w, h, radius);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.035);
        cairo_fill(cr);
    }
    roundedRect(cr, x, y, w, h, radius);
    fillPathGradient(cr, y, y + h, shade(c, 0.15), shade(c, -0.12));
}

void floorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // After the scale, a radial gradient over the unit circle becomes elliptical, fading from
    // alpha at the centre to zero at (rx, ry). The restore also brings back the previous source.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void drawLabel(cairo_t* cr, const std::string& text, const std::string& font, double x, double y,
               Rgb colour, bool centred) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    // Centring uses the layout's pixel extent: a 120 x 40 layout asked for (400, 300) is drawn
    // from (340, 280).
    if (centred) {
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        x -= w / 2.0;
        y -= h / 2.0;
    }
    setColour(cr, colour);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(desc);
    g_object_unref(layout);
}

bool writePng(cairo_surface_t* surface, const std::string& path) {
    // Flushing makes all drawing done through cairo reach the surface's memory before it is read.
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool writeJpeg(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* f = std::fopen(path.c_str(), "wb");
    // This returns before any libjpeg state exists, so there is nothing to destroy here.
    if (!f) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Quality 85 with Huffman tables fitted to each picture: the flat drawings
    // look the same as at 90, and every state's variant of a wall still fits
    // the browser download's budget beside the music.
    jpeg_set_quality(&info, 85, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    while (info.next_scanline < info.image_height) {
        // Rows are stride bytes apart, which can exceed 4 * w. Each pixel is one native 32-bit
        // word with alpha in the top byte, then red, green and blue, so the shifts work whatever
        // the byte order.
        const auto* px = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
        for (int x = 0; x < w; ++x) {  // cairo's ARGB32 is premultiplied; views are opaque
            row[x * 3 + 0] = (px[x] >> 16) & 0xFF;
            row[x * 3 + 1] = (px[x] >> 8) & 0xFF;
            row[x * 3 + 2] = px[x] & 0xFF;
        }
        JSAMPROW rows[1] = {row.data()};
        // Each call writes one scanline, and libjpeg advances next_scanline, which ends the loop.
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(f) == 0;
}

void polygon(cairo_t* cr, std::initializer_list<double> xy) {
    // The list needs at least one x, y pair, and a trailing odd value is ignored.
    const double* p = xy.begin();
    cairo_new_path(cr);
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
}

void fillPolygon(cairo_t* cr, Rgb colour, std::initializer_list<double> xy, double alpha) {
    polygon(cr, xy);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

void strokeLine(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour, double width,
                double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour,
                 double alpha) {
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, rx, ry);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

void flatBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour) {
    roundedRect(cr, x, y, w, h, radius);
    setColour(cr, colour);
    // fill_preserve keeps the rounded path so that the outline can be stroked with it, in a darker
    // shade of the fill.
    cairo_fill_preserve(cr);
    setColour(cr, shade(colour, -0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void lampGlare(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, radius);
    // The clip holds the band inside the rounded rectangle until the restore lifts it. cairo_clip
    // also clears the path.
    cairo_clip(cr);
    // The band is a parallelogram leaning right: its bottom runs from 5% to 75% of the width and
    // its top from 30% to 100%.
    polygon(cr, {x + w * 0.05, y + h, x + w * 0.3, y, x + w * 1.0, y, x + w * 0.75, y + h});
    cairo_pattern_t* glare = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgba(glare, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(glare, 0.5, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(glare, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glare);
    cairo_fill(cr);
    cairo_pattern_destroy(glare);
    cairo_restore(cr);
}
