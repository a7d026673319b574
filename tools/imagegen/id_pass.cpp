#include "id_pass.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "paint.h"

namespace {

struct IdPass {
    cairo_surface_t* picture = nullptr;  // null: no pass running
    int width = 0, height = 0;
    std::vector<int> object;          // per pixel
    std::vector<unsigned> when;       // the clock when the pixel got its object
    std::vector<std::uint32_t> seen;  // what the picture showed there then
    unsigned clock = 0;
    int depth = 0;   // scopes open
    int wholes = 0;  // whole things open: the scopes inside them keep nothing
};
IdPass pass;

std::uint32_t* pixels(cairo_surface_t* s) {
    cairo_surface_flush(s);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
}

// A later drawing that leaves the thing visible under it (a soft shadow, a
// glow) changes a pixel a little; one that covers it changes it a lot.
bool stillShown(std::uint32_t now, std::uint32_t then) {
    int diff = 0;
    for (int shift : {0, 8, 16})
        diff += std::abs(static_cast<int>((now >> shift) & 0xFF) -
                         static_cast<int>((then >> shift) & 0xFF));
    return diff <= 60;
}

}  // namespace

ObjectScope::ObjectScope(cairo_t* cr, obj::Object object, Kind kind)
    : cr_(cr), object_(object), since_(0), active_(false), kind_(kind) {
    // An item stays its own thing inside a whole one: it is seen wherever
    // it lies.
    if (pass.picture == nullptr || (pass.wholes > 0 && object < obj::Capsule)) return;
    active_ = true;
    cairo_push_group(cr_);
    since_ = ++pass.clock;
    ++pass.depth;
    if (kind_ == Whole) ++pass.wholes;
}

ObjectScope::~ObjectScope() {
    if (!active_) return;
    if (kind_ == Whole) --pass.wholes;
    cairo_pattern_t* group = cairo_pop_group(cr_);
    --pass.depth;
    // Where the group covers: an alpha mask in device space.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, pass.width, pass.height);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr_, &ctm);
    cairo_set_matrix(m, &ctm);
    cairo_set_source(m, group);
    cairo_paint(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    cairo_set_source(cr_, group);
    cairo_paint(cr_);
    cairo_pattern_destroy(group);

    const unsigned char* alpha = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const unsigned now = ++pass.clock;
    for (int y = 0; y < pass.height; ++y)
        for (int x = 0; x < pass.width; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * pass.width + x;
            // A thing drawn inside this one since it began (a key on a
            // pillow) keeps its pixels.
            if (alpha[y * stride + x] >= 128 && pass.when[i] < since_) {
                pass.object[i] = object_;
                pass.when[i] = now;
            }
        }
    cairo_surface_destroy(mask);
    if (pass.depth > 0) return;  // the picture is seen once the outermost thing is on it
    const std::uint32_t* shown = pixels(pass.picture);
    for (std::size_t i = 0; i < pass.object.size(); ++i)
        if (pass.when[i] >= since_) pass.seen[i] = shown[i];
}

bool idPassRunning() { return pass.picture != nullptr; }

void beginIdPass(cairo_surface_t* picture) {
    pass = IdPass{};
    pass.picture = picture;
    pass.width = cairo_image_surface_get_width(picture);
    pass.height = cairo_image_surface_get_height(picture);
    std::size_t n = static_cast<std::size_t>(pass.width) * pass.height;
    pass.object.assign(n, obj::None);
    pass.when.assign(n, 0);
    pass.seen.assign(n, 0);
}

bool endIdPass(const std::string& path) {
    const std::uint32_t* shown = pixels(pass.picture);
    cairo_surface_t* ids = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pass.width, pass.height);
    std::uint32_t* out = pixels(ids);
    const int stride = cairo_image_surface_get_stride(ids) / 4;
    for (int y = 0; y < pass.height; ++y)
        for (int x = 0; x < pass.width; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * pass.width + x;
            int o = pass.object[i];
            if (o != obj::None && !stillShown(shown[i], pass.seen[i])) o = obj::None;
            out[y * stride + x] = idColour(o);
        }
    cairo_surface_mark_dirty(ids);
    bool ok = writePng(ids, path);
    cairo_surface_destroy(ids);
    pass = IdPass{};
    return ok;
}
