// icongen OUTDIR: the game's icon, Pomurin's face as on the title, from one
// drawing: OUTDIR/icons/hicolor/NxN/apps/pomurin-escape.png at every size a
// desktop asks for, the same as a scalable SVG, and OUTDIR/img/icon.png for
// the window.
#include <cairo-svg.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "paint.h"
#include "pomurin.h"

namespace {

constexpr const char* IconName = "pomurin-escape";
constexpr int PngSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int WindowIconSize = 128;
constexpr int SvgSize = 256;

// The face as on the title, a little bolder to read at 16 pixels.
constexpr PomurinFace Face{.eyeApart = 0.3,
                           .eyeDy = -0.08,
                           .eyeR = 0.12,
                           .gleamDx = -0.035,
                           .gleamDy = -0.125,
                           .gleamR = 0.04,
                           .cheekApart = 0.52,
                           .cheekDy = 0.14,
                           .cheekRx = 0.13,
                           .cheekRy = 0.08,
                           .smileDy = 0.1,
                           .smileR = 0.15,
                           .smileWidth = 0.06,
                           .roundSmile = true};

// Pomurin's fluffy face on a clear background, drawn in a 1 x 1 square.
void drawFace(cairo_t* cr) {
    const double cx = 0.5, cy = 0.56, r = 0.38;
    pomurinBall(cr, cx, cy, r);
    pomurinFace(cr, cx, cy, r, Face);
    pomurinSprout(cr, cx, cy, r, 0.07, 0.16, 0.08);
}

// The face on a `size`-pixel surface; false if it could not be finished.
bool drawOn(cairo_surface_t* surface, int size) {
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size, size);
    drawFace(cr);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return ok;
}

bool writeIconPng(int size, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    bool ok = drawOn(surface, size) && writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

bool writeIconSvg(const std::string& path) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), SvgSize, SvgSize);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    bool ok = drawOn(surface, SvgSize);
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

// Makes `folder` and gives back `folder/name`.
std::string fileIn(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return (folder / name).string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::filesystem::path hicolor = out / "icons" / "hicolor";
    const std::string png = std::string(IconName) + ".png";
    bool ok = true;
    for (int size : PngSizes) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        ok = writeIconPng(size, fileIn(hicolor / folder / "apps", png)) && ok;
    }
    ok = writeIconSvg(fileIn(hicolor / "scalable" / "apps", std::string(IconName) + ".svg")) && ok;
    ok = writeIconPng(WindowIconSize, fileIn(out / "img", "icon.png")) && ok;
    if (!ok) std::fprintf(stderr, "icongen: an icon could not be written\n");
    return ok ? 0 : 1;
}
