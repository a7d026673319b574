// Room one, the bedroom the player wakes up in: the pieces that several of
// its views share.
#include "room_one_kit.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "id_pass.h"
#include "room/lock_combinations.h"

namespace room_one {

// Truncates the size to a whole pixel count, so kanaFont(22.8) gives "Noto Sans CJK JP Bold 22px".
std::string kanaFont(double px) {
    return std::string(KanaFont) + " " + std::to_string(static_cast<int>(px)) + "px";
}

void floorPlanks(cairo_t* cr, double y, double x0, double x1) {
    // The fill always runs down to y = 400, the bottom of the 800 x 400 canvas, whatever `y` is.
    fillGradient(cr, x0, y, x1 - x0, 400 - y, shade(Floor, 0.05), shade(Floor, -0.1));
    // Plank seams run towards the viewer, fanning out a little.
    for (int i = -6; i <= 14; ++i) {
        // Each seam starts at 200 + 55i on the top edge and ends at 200 + 75i on the bottom edge,
        // so the seams spread apart as they come nearer. For example, i = 2 runs from x = 310 to x
        // = 350, and i = 0 stays upright at x = 200.
        double top = 400.0 / 2 + i * 55, bottom = 400.0 / 2 + i * 75;
        // Skips a seam only when it lies wholly outside [x0, x1] with 80 px of slack. For negative
        // i the bottom end is the leftmost point, and for positive i the top end is the rightmost.
        // With the defaults, i = -6 (bottom -250) and i = 14 (top 970) are dropped.
        if (bottom < x0 - 80 || top > x1 + 80) continue;
        strokeLine(cr, top, y, bottom, 400, FloorDark, 1.2, 0.45);
    }
    // The half-pixel offset puts the 1 px edge line on a pixel centre, so it stays crisp.
    strokeLine(cr, x0, y + 0.5, x1, y + 0.5, FloorDark, 1, 0.6);
}

// Draws back to front. The ceiling band and the wall come first, then the moulding strip over the
// wall's top, then the planks from floorY. The skirting, 10 px high just above floorY, comes last
// so it covers the bottom of the wall gradient.
void wallAndFloor(cairo_t* cr, double floorY) {
    fillRect(cr, 0, 0, 800, 8, Ceiling);
    fillGradient(cr, 0, 8, 800, floorY - 8, Wall, WallLow);
    fillRect(cr, 0, 8, 800, 5, shade(Wall, 0.3));  // crown moulding
    strokeLine(cr, 0, 13.5, 800, 13.5, shade(Wall, -0.2), 1);
    floorPlanks(cr, floorY);
    fillGradient(cr, 0, floorY - 10, 800, 10, shade(Skirting, 0.15), Skirting);
}

void ceilingLight(cairo_t* cr, double x0, double x1, bool greenKey) {
    // The light's round bowl seen from below its level: it hangs from the
    // ceiling into the top of the view, lit warm, with a brass rim and a glow
    // on the wall under it.
    double cx = (x0 + x1) / 2, rx = (x1 - x0) / 2;
    // The warm glow is painted before the light's ObjectScope opens, so it is not drawn inside
    // that scope.
    fillEllipse(cr, cx, 16, rx + 20, 26, rgb(0xFFE9A8), 0.35);
    // Held in an optional so that reset() can close the light's scope before the key's own scope
    // opens.
    std::optional<ObjectScope> light(std::in_place, cr, obj::CeilingLight);
    // A brass ellipse 1.5 px larger than the bowl shows only as a rim once the bowl is clipped and
    // painted over it.
    fillEllipse(cr, cx, 0, rx + 1.5, 25.5, rgb(0x8A7A5C));
    cairo_save(cr);
    ellipsePath(cr, cx, 0, rx, 24);
    cairo_clip(cr);
    // Under the clip, the white-to-cream gradient and the brass band at y 15 to 19 keep to the
    // bowl's outline. The restore then lifts the clip again.
    fillGradient(cr, x0, 0, x1 - x0, 24, rgb(0xFFFFFF), rgb(0xFFEFC0));
    fillRect(cr, x0, 15, x1 - x0, 4, Brass);
    cairo_restore(cr);
    fillEllipse(cr, cx - rx * 0.35, 7, rx * 0.3, 3, rgb(0xFFFFFF), 0.9);
    light.reset();
    if (!greenKey) return;
    // The green key taped under the bowl's right end, whole: bow, shank and
    // teeth, with a strip of tape and a glint.
    ObjectScope key(cr, obj::GreenKey);
    // The shank ends at x1 - 8, and the bow is centred at x1 - 3 with radius 6.5, so it reaches
    // 3.5 px past the bowl's right end. With x1 = 500, the shank spans 466 to 492 and the bow
    // reaches 503.5.
    double kx = x1 - 34, ky = 19;
    fillRect(cr, kx, ky - 2, 26, 4, GreenKeyColour);
    fillRect(cr, kx + 4, ky + 2, 3, 4, GreenKeyColour);
    fillRect(cr, kx + 10, ky + 2, 3, 3, GreenKeyColour);
    fillEllipse(cr, kx + 31, ky, 6.5, 6.5, GreenKeyColour);
    // The bow's hole is filled with the ceiling colour rather than cut out.
    fillEllipse(cr, kx + 31, ky, 2.5, 2.5, Ceiling);
    fillRect(cr, kx + 14, ky - 4, 5, 8, rgb(0xF4F1E6));  // the tape
    strokeLine(cr, kx + 2, ky - 1, kx + 12, ky - 1, rgb(0xE8FFE8), 1.2);
}

void mouseHoleSmall(cairo_t* cr, double cx, double floorY, double w) {
    ObjectScope corner(cr, obj::WindowCorner);
    double r = w / 2;
    cairo_new_path(cr);
    // In cairo's downward y, the arc from π to 0 passes through 3π/2, so the hole arches upward.
    // With w = 20 the straight sides are 6 px tall and the top sits 16 px above floorY.
    cairo_move_to(cr, cx - r, floorY);
    cairo_line_to(cr, cx - r, floorY - r * 0.6);
    cairo_arc(cr, cx, floorY - r * 0.6, r, M_PI, 0);
    cairo_line_to(cr, cx + r, floorY);
    cairo_close_path(cr);
    setColour(cr, rgb(0x140D08));
    cairo_fill(cr);
}

void patternPanel(cairo_t* cr, double x, double y, double w, double h, double cell) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip trims the diamonds and dots that the staggered rows push past the panel's edges.
    cairo_clip(cr);
    fillRect(cr, x, y, w, h, PatternTeal);
    double half = cell / 2, rowH = cell * 0.8;
    // Two spare rows and columns, with columns starting at -1, cover the half-cell shift of odd
    // rows. For example, h = 54 and cell = 16 give rowH = 12.8 and 4 + 2 = 6 rows.
    int rows = static_cast<int>(h / rowH) + 2, cols = static_cast<int>(w / cell) + 2;
    for (int r = 0; r < rows; ++r)
        for (int c = -1; c < cols; ++c) {
            double cx = x + c * cell + (r % 2 ? half : 0) + half * 0.5, cy = y + r * rowH;
            // Each diamond is rowH tall, so diamonds in neighbouring rows meet point to point. Its
            // half-width is 0.31 of a cell (4.96 px at cell 16).
            fillPolygon(cr, PatternOrange,
                        {cx, cy - rowH * 0.5, cx + half * 0.62, cy, cx, cy + rowH * 0.5,
                         cx - half * 0.62, cy});
            // The cream dot sits half a cell to the right, in the gap between two diamonds.
            fillEllipse(cr, cx + half, cy, cell * 0.08, cell * 0.08, PatternCream);
        }
    cairo_restore(cr);
    // The border is stroked after the restore so the clip cannot cut it. The 0.5 px inset keeps
    // its outer edge inside the panel.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    setColour(cr, Brass);
    cairo_set_line_width(cr, std::max(1.0, cell * 0.08));
    cairo_stroke(cr);
}

void letterBlocks(cairo_t* cr, double x, double baseY, double size, double gap) {
    // The kana lock's combination, spelled by the blocks dial by dial.
    constexpr std::array<Rgb, 4> colours{rgb(0xE0483E), rgb(0xF2C230), rgb(0x4BA865),
                                         rgb(0x3D7FD0)};
    // The top and side faces recede by 0.28 of the block size to the right and 0.6 of that upward.
    // With size 40 that is 11.2 px across and 6.72 px up.
    double depth = size * 0.28;
    for (int i = 0; i < 4; ++i) {
        // Blocks are spaced size + gap apart, and each front face stands with its bottom edge on
        // baseY.
        double bx = x + i * (size + gap), by = baseY - size;
        Rgb c = colours[i];
        floorShadow(cr, bx + size * 0.55, baseY, size * 0.6, size * 0.1, 0.3);
        // Drawn in the order top, side, front, so the front face covers the seams where the three
        // meet.
        fillPolygon(cr, shade(c, 0.25),
                    {bx, by, bx + depth, by - depth * 0.6, bx + size + depth, by - depth * 0.6,
                     bx + size, by});
        fillPolygon(cr, shade(c, -0.25),
                    {bx + size, by, bx + size + depth, by - depth * 0.6, bx + size + depth,
                     baseY - depth * 0.6, bx + size, baseY});
        fillRect(cr, bx, by, size, size, c);
        double inset = size * 0.1;
        fillRect(cr, bx + inset, by + inset, size - 2 * inset, size - 2 * inset, rgb(0xFFF8E8));
        // KanaCombination holds indices into kanaSymbols, so the blocks always spell the kana
        // lock's combination.
        std::string_view kana = kanaSymbols[KanaCombination[i]];
        drawLabel(cr, std::string(kana), kanaFont(size * 0.62), bx + size / 2, by + size / 2, c,
                  true);
    }
}

void windowLandscape(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The sky gradient fills only the top 60 % of the window. The ridges and the grass below cover
    // the rest.
    fillGradient(cr, x, y, w, h * 0.6, rgb(0x7DB8EC), rgb(0xCDE7F7));
    fillEllipse(cr, x + w * 0.22, y + h * 0.16, w * 0.09, h * 0.035, rgb(0xFFFFFF), 0.9);
    fillEllipse(cr, x + w * 0.3, y + h * 0.14, w * 0.07, h * 0.04, rgb(0xFFFFFF), 0.9);
    // The mountain with its snowy top, and a lower green ridge.
    fillPolygon(cr, rgb(0x6F8FB0),
                {x - w * 0.1, y + h * 0.62, x + w * 0.55, y + h * 0.2, x + w * 1.1, y + h * 0.62});
    fillPolygon(
        cr, rgb(0xF4F8FF),
        {x + w * 0.47, y + h * 0.255, x + w * 0.55, y + h * 0.2, x + w * 0.63, y + h * 0.255,
         x + w * 0.58, y + h * 0.27, x + w * 0.55, y + h * 0.25, x + w * 0.51, y + h * 0.27});
    // The ridges start at -0.1w and end at 1.1w, so their ends fall outside the clip and no sloped
    // edge shows at the frame.
    fillPolygon(cr, rgb(0x5E9E55),
                {x - w * 0.1, y + h * 0.7, x + w * 0.2, y + h * 0.48, x + w * 0.45, y + h * 0.6,
                 x + w * 0.8, y + h * 0.45, x + w * 1.1, y + h * 0.62, x + w * 1.1, y + h,
                 x - w * 0.1, y + h});
    fillRect(cr, x, y + h * 0.66, w, h * 0.34, rgb(0x7DBB5E));
    // The river winding down from the mountain's foot.
    cairo_new_path(cr);
    // The river starts at the mountain's foot (0.62h) and ends at 1.05h, below the clip, so it
    // runs out of view.
    cairo_move_to(cr, x + w * 0.5, y + h * 0.62);
    cairo_curve_to(cr, x + w * 0.7, y + h * 0.72, x + w * 0.2, y + h * 0.8, x + w * 0.45,
                   y + h * 1.05);
    cairo_line_to(cr, x + w * 0.75, y + h * 1.05);
    cairo_curve_to(cr, x + w * 0.45, y + h * 0.82, x + w * 0.85, y + h * 0.72, x + w * 0.53,
                   y + h * 0.62);
    cairo_close_path(cr);
    setColour(cr, rgb(0x5AA7E0));
    cairo_fill(cr);
    cairo_restore(cr);
}

void smallChest(cairo_t* cr, double x, double y, double w, double h) {
    floorShadow(cr, x + w / 2, y + h, w * 0.6, 6, 0.35);
    ObjectScope chest(cr, obj::Chest);
    // On the top: the dish at the left, the framed photo at the right.
    fillEllipse(cr, x + w * 0.3, y - 2, w * 0.14, h * 0.035 + 1, rgb(0xEAF0F4));
    flatBox(cr, x + w * 0.66, y - h * 0.3, w * 0.18, h * 0.3, 1, rgb(0xF8F1E0));
    fillRect(cr, x + w * 0.69, y - h * 0.26, w * 0.12, h * 0.22, rgb(0xA9C9E6));
    // The upper drawer spans 0.12 to 0.28 of the height, and the deep lower drawer spans 0.32 to
    // 0.92.
    softBox(cr, x, y, w, h, 4, ChestWood);
    fillRect(cr, x - 2, y, w + 4, h * 0.08, shade(ChestWood, 0.25));  // top board
    cairo_set_line_width(cr, 1);
    setColour(cr, shade(ChestWood, -0.3));
    roundedRect(cr, x + w * 0.05, y + h * 0.12, w * 0.9, h * 0.16, 2);  // thin upper drawer
    cairo_stroke(cr);
    fillEllipse(cr, x + w / 2, y + h * 0.2, 2.5, 1.5, Brass);
    double top = y + h * 0.32, dh = h * 0.6;  // the deep lower drawer
    roundedRect(cr, x + w * 0.07, top, w * 0.86, dh, 2);
    setColour(cr, shade(ChestWood, -0.3));
    cairo_stroke(cr);
    // The pattern's cell is at least 5 px, so it stays readable on small wall views.
    patternPanel(cr, x + w * 0.14, top + dh * 0.22, w * 0.72, dh * 0.66, std::max(5.0, w / 9));
    fillRect(cr, x + w * 0.41, top + dh * 0.06, w * 0.18, dh * 0.09, Brass);
}

void cornerCupboard(cairo_t* cr, double x, double y, double w, double h, bool stringCut,
                    bool upperOpen) {
    floorShadow(cr, x + w / 2, y + h, w * 0.6, 7, 0.35);
    // The seam formula y + h * 0.44 is computed again in cupboardBody. The two copies must stay
    // equal, or the split between the upper and lower cupboard ids will not match the drawn seam.
    // For example, y = 100 and h = 250 give 210.
    double split = y + h * 0.44;
    splitThing(cr, static_cast<int>(std::lround(split)), obj::UpperCupboard, obj::LowerCupboard,
               [&] { cupboardBody(cr, x, y, w, h, stringCut, upperOpen); });
}

void cupboardBody(cairo_t* cr, double x, double y, double w, double h, bool stringCut,
                  bool upperOpen) {
    softBox(cr, x, y, w, h, 4, CupboardWood);
    double split = y + h * 0.44, m = w * 0.06;
    fillRect(cr, x - 3, y, w + 6, h * 0.04, shade(CupboardWood, 0.2));
    fillRect(cr, x, split - 2, w, 5, shade(CupboardWood, -0.3));
    // Upper and lower pairs of doors, each with a knob next to the middle.
    for (int part = 0; part < 2; ++part) {
        // Upper doors run from 0.07h down to 5 px above the seam, and lower doors run from 6 px
        // below it to the bottom margin.
        double top = part == 0 ? y + h * 0.07 : split + 6;
        double bottom = part == 0 ? split - 5 : y + h - m;
        for (int side = 0; side < 2; ++side) {
            double dx = side == 0 ? x + m : x + w / 2 + 2;
            roundedRect(cr, dx, top, w / 2 - m - 2, bottom - top, 3);
            setColour(cr, shade(CupboardWood, 0.08));
            cairo_fill_preserve(cr);
            setColour(cr, shade(CupboardWood, -0.4));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // The upper knobs sit at the doors' middle, and the lower knobs at a quarter of the way
        // down.
        double ky = part == 0 ? (top + bottom) / 2 : top + (bottom - top) * 0.25;
        if (part == 0 && upperOpen) {
            // Opened, as its close view shows it: the dark inside with its
            // shelf, towels and books, the two doors swung out to the sides.
            fillRect(cr, x + m, top, w - 2 * m, bottom - top, rgb(0x3B271A));
            double shelf = top + (bottom - top) * 0.5;
            fillRect(cr, x + m, shelf, w - 2 * m, 3, shade(CupboardWood, 0.1));
            for (int i = 0; i < 2; ++i)
                fillRect(cr, x + m + w * 0.06, shelf - (i + 1) * w * 0.05, w * 0.26, w * 0.045,
                         i ? rgb(0xF2E6D0) : rgb(0xE7B8B0));
            for (int i = 0; i < 4; ++i)
                fillRect(cr, x + w * 0.55 + i * w * 0.06, shelf - w * 0.17, w * 0.05, w * 0.17,
                         i % 2 ? rgb(0x7DAF6A) : rgb(0x5B8BD0));
            fillRect(cr, x + w * 0.3, bottom - w * 0.12, w * 0.2, w * 0.1, TinBlue);
            for (int side = 0; side < 2; ++side) {
                double hinge = side == 0 ? x + m : x + w - m, out = side == 0 ? -1 : 1;
                fillPolygon(cr, shade(CupboardWood, 0.05),
                            {hinge, top, hinge + out * w * 0.14, top - 4, hinge + out * w * 0.14,
                             bottom + 4, hinge, bottom});
            }
            // An opened upper cupboard skips its knobs and string. The lower pair still gets its
            // knobs.
            continue;
        }
        fillEllipse(cr, x + w / 2 - w * 0.05, ky, w * 0.025, w * 0.025, Brass);
        fillEllipse(cr, x + w / 2 + w * 0.05, ky, w * 0.025, w * 0.025, Brass);
        if (part == 0) {
            double k = w * 0.05, r = w * 0.04;
            // Two crossing S-curves between knobs at ±k around the centre draw the string as an X.
            if (!stringCut) {  // a white string wound round the two knobs
                cairo_new_path(cr);
                cairo_move_to(cr, x + w / 2 - k, ky - r);
                cairo_curve_to(cr, x + w / 2, ky - r * 0.2, x + w / 2, ky + r * 0.2, x + w / 2 + k,
                               ky + r);
                cairo_move_to(cr, x + w / 2 + k, ky - r);
                cairo_curve_to(cr, x + w / 2, ky - r * 0.2, x + w / 2, ky + r * 0.2, x + w / 2 - k,
                               ky + r);
                setColour(cr, rgb(0xFAFAF0));
                cairo_set_line_width(cr, std::max(1.2, w * 0.012));
                cairo_stroke(cr);
            } else {  // the cut ends hang from the knobs
                // The two cut ends hang to different lengths (0.12w and 0.1w), so they do not look
                // mirrored.
                strokeLine(cr, x + w / 2 - k, ky, x + w / 2 - k - 1, ky + w * 0.12, rgb(0xFAFAF0),
                           std::max(1.2, w * 0.012));
                strokeLine(cr, x + w / 2 + k, ky, x + w / 2 + k + 2, ky + w * 0.1, rgb(0xFAFAF0),
                           std::max(1.2, w * 0.012));
            }
        }
    }
}

}  // namespace room_one
