// imagegen OUTDIR: writes every picture of the game under OUTDIR/img/.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <filesystem>

#include "pictures.h"
#include "presentation/picture_numbers.h"

namespace {

// Every picture number the game shows must have been drawn by this run: the
// view pictures are cleared first, so a number without a painter is missing
// afterwards, and the build stops naming it.
bool everyPictureDrawn(const std::string& img) {
    bool ok = true;
    auto need = [&](const char* folder, int count, const char* extension) {
        for (int n = 0; n < count; ++n) {
            char name[48];
            std::snprintf(name, sizeof name, "%s/%03d.%s", folder, n, extension);
            if (!std::filesystem::exists(img + name)) {
                std::fprintf(stderr, "imagegen: img%s has no painter\n", name);
                ok = false;
            }
        }
    };
    need("/view", ViewPictureCount, "jpg");
    need("/item", ItemFormCount, "png");
    need("/ico", ItemFormCount, "png");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagegen OUTDIR\n");
        return 2;
    }
    const std::string img = std::string(argv[1]) + "/img";
    const std::string ids = std::string(argv[1]) + "/idpass";
    for (std::string folder :
         {img + "/view", img + "/item", img + "/ico", img + "/title", ids + "/view"}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    bool ok = drawRoomOneViews(img, ids) && drawRoomTwoViews(img, ids) && drawItemPictures(img) &&
              drawTitlePictures(img) && drawHintSign(img);
    if (!ok) std::fprintf(stderr, "imagegen: a picture could not be written\n");
    ok = ok && everyPictureDrawn(img);
    // Pango keeps its font map, with every font it matched, until the end,
    // cairo its font faces and fontconfig its configuration: let all three
    // go, so that a leak checker sees only what the pictures themselves left.
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
    return ok ? 0 : 1;
}
