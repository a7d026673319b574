// The bed and what belongs to it: the bed itself (pillow, the battery under
// it, the key that appears on it), its foot, the space under it, the gap
// behind it with the capsule, and on the headboard shelf the sound machine
// and the small box with the kana lock.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "id_pass.h"
#include "room/lock_combinations.h"
#include "room_one_views.h"

namespace room_one {

void brassKey(cairo_t* cr, double x, double y, double len, double angle) {
    ObjectScope key(cr, obj::Key);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    double r = len * 0.2;
    fillEllipse(cr, 2, 3, r + 2, r + 1, Shadow, 0.2);
    fillEllipse(cr, 0, 0, r, r, Brass);
    fillEllipse(cr, 0, 0, r * 0.45, r * 0.45, PillowWhite);
    fillRect(cr, r * 0.8, -r * 0.22, len - r, r * 0.44, Brass);
    fillRect(cr, len - r * 0.9, r * 0.2, r * 0.3, r * 0.5, Brass);
    fillRect(cr, len - r * 0.35, r * 0.2, r * 0.3, r * 0.65, Brass);
    cairo_restore(cr);
}

void battery(cairo_t* cr, double x, double y, double w, double h) {
    floorShadow(cr, x + w / 2 + 2, y + h, w * 0.55, h * 0.3, 0.3);
    ObjectScope cell(cr, obj::Battery);
    flatBox(cr, x, y, w * 0.94, h, h * 0.3, BatteryGreen);
    fillRect(cr, x + w * 0.62, y + 1, w * 0.3, h - 2, BatteryCap);
    fillRect(cr, x + w * 0.94, y + h * 0.3, w * 0.06, h * 0.4, Metal);
    drawLabel(cr, "+", "Noto Sans Bold 11px", x + w * 0.8, y + h / 2, Ink, true);
}

namespace {

constexpr Rgb MachineTeal = rgb(0x6FA8A0);

// ---- The sound machine, small on the bed's headboard and up close. ----

// What its battery compartment shows: from the bed it is too small to tell;
// up close it is open and empty, or holds the battery once it is in.
enum class Bay { TooSmall, Empty, Filled };

void soundMachine(cairo_t* cr, double x, double y, double w, double h, Bay bay) {
    ObjectScope machine(cr, obj::SoundMachine);
    double s = w / 250;  // drawn at 250 wide up close, scaled down elsewhere
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, h / 280);
    floorShadow(cr, 125, 282, 130, 10, 0.35);
    cairo_new_path(cr);  // carrying handle
    cairo_move_to(cr, 50, 44);
    cairo_curve_to(cr, 50, -4, 200, -4, 200, 44);
    setColour(cr, rgb(0x4A4A4A));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    softBox(cr, 0, 40, 250, 240, 24, MachineTeal);
    fillEllipse(cr, 72, 140, 52, 52, rgb(0x3E5F5A));
    for (int i = -3; i <= 3; ++i)
        strokeLine(cr, 72 - 48 * std::cos(std::asin(i / 3.6)), 140 + i * 13,
                   72 + 48 * std::cos(std::asin(i / 3.6)), 140 + i * 13, rgb(0x8FC4BC), 2.5);
    // Tuning window with its scale, and two knobs.
    flatBox(cr, 146, 72, 88, 40, 4, rgb(0xF4E9C8));
    for (int i = 0; i < 8; ++i) strokeLine(cr, 154 + i * 10, 78, 154 + i * 10, 90, Ink, 1.2);
    strokeLine(cr, 190, 74, 190, 110, rgb(0xD2232A), 2);
    fillEllipse(cr, 168, 146, 15, 15, rgb(0x4A4A4A));
    fillEllipse(cr, 212, 146, 15, 15, rgb(0x4A4A4A));
    // The battery compartment: springs and plus/minus marks, empty or with
    // the battery in, its lid hanging open below.
    flatBox(cr, 144, 182, 94, 68, 5, rgb(0x2F3B3A));
    if (bay != Bay::TooSmall) {
        for (int i = 0; i < 2; ++i) {
            double by = 192 + i * 28;
            if (bay == Bay::Filled) {
                flatBox(cr, 160, by, 58, 20, 6, BatteryGreen);
                fillRect(cr, 200, by + 1, 16, 18, BatteryCap);
                fillRect(cr, 218, by + 6, 4, 8, Metal);
            } else {
                roundedRect(cr, 160, by, 62, 20, 6);
                setColour(cr, rgb(0x7E8E8C));
                cairo_set_line_width(cr, 1.2);
                const double dash[] = {4, 3};
                cairo_set_dash(cr, dash, 2, 0);
                cairo_stroke(cr);
                cairo_set_dash(cr, nullptr, 0, 0);
            }
            for (int k = 0; k < 4; ++k)
                strokeLine(cr, 150 + k * 2.5, by + 3, 150 + k * 2.5, by + 17, Metal, 1.4);
            drawLabel(cr, i ? "−" : "+", "Noto Sans Bold 14px", 230, by + 10, rgb(0xDDE5E4), true);
        }
        fillPolygon(cr, shade(MachineTeal, -0.2),
                    {146, 252, 236, 252, 244, 270, 138, 270});  // lid, hanging open
    }
    if (bay == Bay::Filled) {
        // Powered: a little lamp lit, and its tune in the air.
        fillEllipse(cr, 232, 60, 7, 7, rgb(0x39E05A));
        for (auto [nx, ny, px] : {std::array<double, 3>{-10, 60, 40}, {-40, 20, 30}, {20, 6, 34}})
            drawLabel(cr, "♪",
                      "Noto Sans CJK JP Bold " + std::to_string(static_cast<int>(px)) + "px", nx,
                      ny, rgb(0x3E5F5A), true);
    }
    cairo_restore(cr);
}

// ---- The small box with the kana lock. ----

// The four kana wheels of the lock on the shut box's front, as the lock's
// own view draws them: a white face between shaded, ribbed ends. They stand
// wherever the player left them, which one picture cannot follow, so the
// glare on the brass plate hides which kana each shows (a figure is there,
// too faint to read), as on the digit lock.
void kanaWheels(cairo_t* cr, double x, double y, double w, double h) {
    ObjectScope dials(cr, obj::KanaDials);
    flatBox(cr, x, y, w, h, h * 0.08, Brass);
    double cw = w / 4;
    for (int i = 0; i < 4; ++i) {
        double wx = x + i * cw + cw * 0.14, ww = cw * 0.72, wy = y + h * 0.14, wh = h * 0.72;
        fillGradient(cr, wx, wy, ww, wh * 0.3, rgb(0x9A9A9A), rgb(0xF2F2F2));
        fillRect(cr, wx, wy + wh * 0.3, ww, wh * 0.4, rgb(0xFAFAFA));
        fillGradient(cr, wx, wy + wh * 0.7, ww, wh * 0.3, rgb(0xF2F2F2), rgb(0x9A9A9A));
        for (int r : {1, 2, 6, 7})
            strokeLine(cr, wx + ww * 0.1, wy + r * wh / 8, wx + ww * 0.9, wy + r * wh / 8,
                       rgb(0x7A7A7A), std::max(0.6, wh * 0.02));
        roundedRect(cr, wx + ww * 0.3, wy + wh * 0.33, ww * 0.4, wh * 0.34, ww * 0.12);
        setColour(cr, Ink, 0.16);
        cairo_fill(cr);
    }
    lampGlare(cr, x, y, w, h, h * 0.08);
}

// The box opened, as its close view shows it (drawn there at this size,
// x 190..610 and y 14..346, and scaled down elsewhere): the lid swung up and
// back, the velvet inside, the lock hanging open on the low front with its
// wheels at the combination.
void kanaBoxOpened(cairo_t* cr) {
    floorShadow(cr, 400, 352, 210, 14, 0.4);
    fillPolygon(cr, shade(KanaBoxPlum, -0.1), {200, 112, 230, 14, 570, 14, 600, 112});
    fillPolygon(cr, shade(KanaBoxPlum, 0.25), {214, 106, 240, 24, 560, 24, 586, 106});
    fillPolygon(cr, shade(KanaBoxPlum, -0.2), {200, 112, 600, 112, 600, 300, 200, 300});
    fillPolygon(cr, rgb(0x5C1E33), {216, 120, 584, 120, 584, 296, 216, 296});  // velvet inside
    fillPolygon(cr, rgb(0x45142A), {216, 120, 584, 120, 560, 150, 240, 150});
    fillPolygon(cr, rgb(0x4E1930), {216, 120, 240, 150, 240, 296, 216, 296});
    fillPolygon(cr, rgb(0x4E1930), {584, 120, 560, 150, 560, 296, 584, 296});
    fillRect(cr, 240, 150, 320, 146, rgb(0x6E2740));
    softBox(cr, 190, 292, 420, 54, 5, KanaBoxPlum);
    // The lock hangs open on the front.
    flatBox(cr, 346, 300, 108, 36, 4, Brass);
    for (int i = 0; i < 4; ++i) {  // its wheels still stand at the combination
        fillRect(cr, 352 + i * 25.5, 306, 20, 24, rgb(0xFAFAFA));
        drawLabel(cr, std::string(kanaSymbols[KanaCombination[i]]), kanaFont(15), 362 + i * 25.5,
                  318, Ink, true);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 372, 300, 12, M_PI, 0);
    setColour(cr, Metal);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

}  // namespace

// The box seen from the front with the kana lock on it: shut, or, once the
// lock is solved, opened as its close view shows it (the dye bottle inside
// is too small to tell from here, and left out).
void kanaBox(cairo_t* cr, double x, double y, double w, double h, bool open) {
    ObjectScope box(cr, obj::KanaBox);
    cairo_save(cr);
    if (open) {  // the close view's box, its front as wide as the shut box
        double s = w * 360 / 340 / 420;
        cairo_translate(cr, x - 190 * s, y + h - 346 * s);
        cairo_scale(cr, s, s);
        kanaBoxOpened(cr);
        cairo_restore(cr);
        return;
    }
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 340, h / 270);
    floorShadow(cr, 178, 268, 190, 12, 0.4);
    fillPolygon(cr, shade(KanaBoxPlum, -0.35), {340, 74, 360, 44, 360, 244, 340, 270});
    softBox(cr, 0, 74, 340, 196, 6, KanaBoxPlum);
    fillPolygon(cr, shade(KanaBoxPlum, 0.3), {0, 30, 30, 0, 360, 0, 340, 30});
    fillPolygon(cr, shade(KanaBoxPlum, -0.35), {340, 30, 360, 0, 360, 44, 340, 74});
    softBox(cr, 0, 30, 340, 44, 6, KanaBoxPlum);
    strokeLine(cr, 0, 74, 340, 74, shade(KanaBoxPlum, -0.45), 3);
    // The lock holds the lid down across its seam.
    kanaWheels(cr, 52, 40, 234, 76);
    fillEllipse(cr, 170, 205, 22, 22, shade(KanaBoxPlum, 0.2));  // a painted flower
    for (int i = 0; i < 5; ++i)
        fillEllipse(cr, 170 + 26 * std::cos(i * 1.2566), 205 + 26 * std::sin(i * 1.2566), 12, 12,
                    shade(KanaBoxPlum, 0.35));
    fillEllipse(cr, 170, 205, 10, 10, rgb(0xF2C230));
    cairo_restore(cr);
}

// ---- View 10: the bed, head at the left. ----

void paintBed(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 320, Wall, WallLow);
    fillGradient(cr, 0, 0, 93, 320, shade(Wall, -0.12), shade(WallLow, -0.15));  // side wall
    floorPlanks(cr, 320);
    fillRect(cr, 93, 310, 707, 10, Skirting);
    bedSideView(cr, s);
}

void bedSideView(cairo_t* cr, const Switches& s) {
    floorShadow(cr, 370, 360, 300, 14, 0.45);
    // The narrow gap between the wall and the bed's head end.
    {
        ObjectScope gap(cr, obj::BedGap);
        fillGradient(cr, 92, 158, 7, 162, rgb(0x2A1C12), rgb(0x0E0906));
        fillRect(cr, 93, 214, 5, 44, rgb(0x050302));
    }
    // Headboard: a tall part with a niche for the sound machine, then a lower
    // shelf on which the small box stands.
    softBox(cr, 99, 92, 82, 220, 4, BedWood);
    softBox(cr, 178, 120, 196, 190, 4, BedWood);
    fillRect(cr, 176, 118, 200, 6, shade(BedWood, 0.25));
    fillRect(cr, 104, 102, 70, 57, shade(BedWood, -0.5));
    {
        ObjectScope niche(cr, obj::SoundMachine);
        fillRect(cr, 104, 154, 70, 5, shade(BedWood, 0.2));
        soundMachine(cr, 112, 108, 54, 48, Bay::TooSmall);
    }
    kanaBox(cr, 220, 86, 48, 34, s.open);
    // Frame, mattress and duvet: the bed's long side and the dark space
    // under it lead under the bed.
    std::optional<ObjectScope> side(std::in_place, cr, obj::UnderBed);
    fillRect(cr, 112, 296, 516, 50, rgb(0x21160E));
    for (double lx : {116.0, 604.0}) softBox(cr, lx, 290, 16, 64, 2, shade(BedWood, -0.1));
    softBox(cr, 99, 252, 536, 48, 3, BedWood);
    side.reset();
    fillPolygon(cr, Sheet, {110, 150, 640, 150, 640, 224, 99, 224});
    side.emplace(cr, obj::UnderBed);
    fillRect(cr, 99, 222, 536, 32, shade(Sheet, -0.06));
    side.reset();
    fillPolygon(cr, shade(Duvet, 0.1), {372, 146, 640, 146, 640, 226, 360, 226});
    side.emplace(cr, obj::UnderBed);
    fillGradient(cr, 360, 224, 280, 44, Duvet, shade(Duvet, -0.2));
    side.reset();
    strokeLine(cr, 372, 146, 360, 226, shade(Duvet, 0.35), 3);
    // Footboard at the right end.
    {
        ObjectScope foot(cr, obj::BedFoot);
        softBox(cr, 632, 166, 140, 198, 6, BedWood);
        roundedRect(cr, 648, 186, 108, 150, 4);
        setColour(cr, shade(BedWood, -0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }

    ObjectScope pillow(cr, obj::Pillow);
    if (!s.detail) {
        floorShadow(cr, 272, 200, 92, 8, 0.3);
        roundedRect(cr, 182, 136, 176, 62, 26);
        setColour(cr, PillowWhite);
        cairo_fill_preserve(cr);
        setColour(cr, shade(PillowWhite, -0.18));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        strokeLine(cr, 200, 168, 340, 166, shade(PillowWhite, -0.1), 2);
        if (s.keyOnPillow) brassKey(cr, 240, 160, 70, -0.15);
        return;
    }
    // The pillow held up in the air, a dent in the sheet where it lay.
    fillEllipse(cr, 268, 172, 86, 24, shade(Sheet, -0.08));
    cairo_save(cr);
    cairo_translate(cr, 298, 68);
    cairo_rotate(cr, -0.1);
    floorShadow(cr, 0, 46, 90, 8, 0.2);
    roundedRect(cr, -92, -40, 184, 80, 30);
    setColour(cr, PillowWhite);
    cairo_fill_preserve(cr);
    setColour(cr, shade(PillowWhite, -0.18));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (double mx : {214.0, 386.0}) strokeLine(cr, mx, 112, mx, 124, rgb(0x888888), 2);
    if (!s.taken) battery(cr, 241, 162, 44, 18);  // (inside the pillow's scope: its own thing)
}

// ---- The other close views of the bed. ----

void paintBedFoot(cairo_t* cr, const Switches&) {
    fillGradient(cr, 0, 0, 800, 300, Wall, WallLow);
    floorPlanks(cr, 300);
    fillRect(cr, 0, 290, 800, 10, Skirting);
    floorShadow(cr, 400, 362, 320, 14, 0.4);
    fillGradient(cr, 90, 40, 620, 120, shade(Duvet, 0.1), shade(Duvet, -0.15));
    softBox(cr, 110, 90, 580, 270, 10, BedWood);
    roundedRect(cr, 140, 120, 520, 210, 6);
    setColour(cr, shade(BedWood, -0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The duvet's end hangs over the top of the footboard.
    fillRect(cr, 100, 52, 600, 12, Sheet);
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 62);
    cairo_line_to(cr, 700, 62);
    cairo_line_to(cr, 700, 138);
    for (int i = 5; i >= 0; --i)
        cairo_curve_to(cr, 170 + i * 100, 158, 130 + i * 100, 158, 100 + i * 100, 138);
    cairo_close_path(cr);
    setColour(cr, shade(Duvet, -0.05));
    cairo_fill(cr);
}

void paintUnderBed(cairo_t* cr, const Switches&) {
    fillRect(cr, 0, 0, 800, 400, rgb(0x1F150E));
    fillGradient(cr, 0, 110, 800, 290, rgb(0x3A2A1D), rgb(0x5E4430));
    fillGradient(cr, 0, 0, 800, 100, shade(BedWood, -0.55), shade(BedWood, -0.4));
    for (int i = 0; i < 6; ++i) fillRect(cr, 20 + i * 135, 0, 60, 100, shade(BedWood, -0.3));
    // Storage boxes, a stack of comics, a ball and a crumpled scrap of paper.
    ObjectScope stuff(cr, obj::UnderBed);
    softBox(cr, 60, 150, 210, 126, 4, rgb(0xB08A5A));
    fillRect(cr, 60, 196, 210, 12, rgb(0xC9A877));
    softBox(cr, 300, 182, 170, 94, 4, rgb(0x9E7C52));
    for (int i = 0; i < 6; ++i)
        flatBox(cr, 520 + (i % 2) * 6, 262 - (i + 1) * 16, 120, 14, 2,
                i % 3 == 0   ? rgb(0xD9534F)
                : i % 3 == 1 ? rgb(0x5B8BD0)
                             : rgb(0xF0C23A));
    fillEllipse(cr, 700, 250, 32, 32, rgb(0xE86E3A));
    strokeLine(cr, 672, 246, 728, 246, rgb(0xFFF1D6), 3);
    ObjectScope scrap(cr, obj::PaperScrap);
    fillPolygon(cr, rgb(0xD8D8E8), {380, 300, 430, 296, 440, 322, 420, 330, 410, 312, 384, 314});
}

void paintBehindBed(cairo_t* cr, const Switches& s) {
    // Looking down into the narrow gap: the wall on the left, the bed's side
    // on the right, the dusty floor between them.
    fillRect(cr, 0, 0, 800, 400, rgb(0x2B1E14));
    fillPolygon(cr, rgb(0x5A4330), {230, 0, 440, 0, 470, 400, 210, 400});
    fillPolygon(cr, shade(WallLow, -0.3), {0, 0, 230, 0, 210, 400, 0, 400});
    fillPolygon(cr, shade(Skirting, -0.3), {222, 0, 230, 0, 210, 400, 196, 400});
    // The bed's side: sheet and duvet hanging over its wooden frame, a leg.
    fillPolygon(cr, shade(BedWood, -0.45), {440, 0, 800, 0, 800, 400, 470, 400});
    fillPolygon(cr, shade(Sheet, -0.25), {430, 0, 800, 0, 800, 70, 438, 96});
    fillPolygon(cr, shade(Duvet, -0.3), {438, 96, 800, 70, 800, 150, 446, 178});
    fillPolygon(cr, shade(BedWood, -0.6), {452, 300, 500, 300, 506, 400, 456, 400});
    for (int i = 0; i < 5; ++i)
        fillEllipse(cr, 260 + i * 36, 120 + i * 55, 12, 5, rgb(0x9A8C7C), 0.5);  // dust
    if (s.taken) return;
    floorShadow(cr, 326, 328, 40, 7, 0.5);
    ObjectScope capsule(cr, obj::Capsule);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 322, 294, 36, 0, 2 * M_PI);
    cairo_clip(cr);
    fillRect(cr, 286, 258, 72, 36, rgb(0xBFE3F5));
    fillRect(cr, 286, 294, 72, 36, rgb(0xE0413C));
    fillRect(cr, 286, 292, 72, 4, rgb(0xB02C28));
    cairo_restore(cr);
    fillEllipse(cr, 309, 276, 9, 6, rgb(0xFFFFFF), 0.8);
}

void paintSoundMachine(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 300, Wall, WallLow);
    fillGradient(cr, 0, 300, 800, 100, shade(BedWood, 0.2), shade(BedWood, -0.1));
    fillRect(cr, 0, 296, 800, 6, shade(BedWood, 0.35));
    soundMachine(cr, 270, 62, 250, 280, s.powered ? Bay::Filled : Bay::Empty);
}

void paintKanaBox(cairo_t* cr, const Switches& s) {
    if (s.open) {  // opened, the box looks as from its lock's view: one look
        paintKanaLockOpen(cr, s);
        return;
    }
    fillGradient(cr, 0, 0, 800, 300, Wall, WallLow);
    fillGradient(cr, 0, 300, 800, 100, shade(BedWood, 0.2), shade(BedWood, -0.1));
    fillRect(cr, 0, 296, 800, 6, shade(BedWood, 0.35));
    kanaBox(cr, 216, 64, 340, 270, s.open);
}

// The kana lock solved: the lid stands open, the dye bottle inside.
void paintKanaLockOpen(cairo_t* cr, const Switches& s) {
    fillGradient(cr, 0, 0, 800, 330, Wall, WallLow);
    fillGradient(cr, 0, 330, 800, 70, shade(BedWood, 0.2), shade(BedWood, -0.1));
    kanaBoxOpened(cr);
    if (s.taken) return;
    floorShadow(cr, 372, 276, 44, 7, 0.5);
    ObjectScope dye(cr, obj::Dye);
    flatBox(cr, 334, 182, 76, 92, 12, rgb(0xE9F2F5));
    fillRect(cr, 338, 206, 68, 64, rgb(0xD22A2A));
    flatBox(cr, 346, 220, 52, 30, 2, rgb(0xFFFBEF));
    drawLabel(cr, "着色液", kanaFont(13), 372, 235, Ink, true);
    fillRect(cr, 356, 160, 32, 24, rgb(0xE9F2F5));
    flatBox(cr, 350, 130, 44, 32, 6, rgb(0x333333));
    fillRect(cr, 340, 190, 6, 70, rgb(0xFFFFFF));
}

}  // namespace room_one
