// The four walls of the bedroom. Going round to the right: wall 0 (chest of
// drawers in the corner, desk, tall window), wall 1 (window, bed along the
// wall), wall 2 (the bed seen from its foot, the corner cupboard) and wall 3
// (the cupboard, the door to the next room, the chest of drawers).
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "id_pass.h"
#include "room_one_views.h"

namespace room_one {
namespace {

// The desk against wall 0 with what stands on it, as its close view has
// them: a lamp, the patterned box with the digit lock, the pen stand with the
// pencil standing in it and the coil of wire lying between them, each gone
// once taken.
void desk(cairo_t* cr, const Switches& s) {
    const bool penStand = !s.standTaken, boxOpen = s.open;
    // The cork pinboard on the wall behind the desk, with a few notes and a
    // photo pinned to it.
    std::optional<ObjectScope> top(std::in_place, cr, obj::DeskTop);
    softBox(cr, 262, 140, 262, 114, 3, rgb(0x9C7A55));
    fillGradient(cr, 268, 146, 250, 104, rgb(0xC99F6E), rgb(0xB88D5E));
    for (auto [nx, ny, nw, nh, c] : {std::array<double, 5>{286, 154, 34, 30, 0xF6E27A},
                                     {486, 152, 24, 30, 0xF4B7C4},
                                     {430, 150, 40, 28, 0xFFFFFF}})
        flatBox(cr, nx, ny, nw, nh, 1, rgb(static_cast<std::uint32_t>(c)));
    fillRect(cr, 434, 154, 32, 20, rgb(0x9CC7E8));
    for (auto [px, py] : {std::pair{303.0, 156.0}, {498.0, 154.0}, {450.0, 152.0}})
        fillEllipse(cr, px, py, 2.2, 2.2, rgb(0xD2232A));
    top.reset();
    floorShadow(cr, 393, 384, 150, 8, 0.3);
    // Knee space: the shaded wall and floor under the desk, the waste-paper
    // basket of the close view in its right corner.
    {
        ObjectScope knees(cr, obj::UnderDesk);
        fillRect(cr, 272, 296, 242, 54, shade(WallLow, -0.35));
        fillGradient(cr, 272, 350, 242, 34, shade(Floor, -0.35), shade(Floor, -0.15));
        floorShadow(cr, 470, 378, 20, 4, 0.4);
        fillPolygon(cr, rgb(0x6F8FA6), {452, 344, 488, 344, 483, 378, 457, 378});
        fillEllipse(cr, 470, 344, 18, 4, rgb(0x4A6478));
    }
    for (double lx : {256.0, 514.0}) softBox(cr, lx, 290, 16, 94, 3, DeskWood);
    top.emplace(cr, obj::DeskTop);
    std::optional<ObjectScope> drawers(std::in_place, cr, obj::DeskDrawers);
    softBox(cr, 253, 262, 280, 34, 3, DeskWood);
    drawers.reset();
    fillRect(cr, 250, 252, 286, 11, shade(DeskWood, 0.25));
    drawers.emplace(cr, obj::DeskDrawers);
    for (double kx : {320.0, 466.0}) fillEllipse(cr, kx, 279, 9, 2.5, shade(DeskWood, -0.45));
    drawers.reset();

    // Lamp at the left end.
    floorShadow(cr, 276, 251, 16, 3, 0.35);
    fillEllipse(cr, 276, 248, 14, 4, rgb(0x3F6E8C));
    strokeLine(cr, 276, 247, 288, 196, rgb(0x3F6E8C), 3.5);
    strokeLine(cr, 288, 196, 310, 178, rgb(0x3F6E8C), 3.5);
    fillPolygon(cr, rgb(0x4F86A8), {298, 170, 322, 166, 332, 188, 306, 194});

    // The dark box with the digit lock on its lid and the chest's pattern
    // inlaid in its front.
    floorShadow(cr, 374, 251, 48, 4, 0.35);
    fillPolygon(cr, rgb(0x45301F), {412, 206, 420, 198, 420, 243, 412, 251});
    fillRect(cr, 330, 223, 82, 28, rgb(0x6B4A35));
    // Its lid, sprung up once the lock is solved, dark inside.
    const double lift = boxOpen ? 6 : 0;
    if (boxOpen) fillPolygon(cr, rgb(0x1E140C), {330, 223, 338, 215, 420, 215, 412, 223});
    fillPolygon(cr, rgb(0x8C6A55),
                {330, 206 - lift, 338, 198 - lift, 420, 198 - lift, 412, 206 - lift});
    fillPolygon(cr, rgb(0x45301F),
                {412, 206 - lift, 420, 198 - lift, 420, 215 - lift, 412, 223 - lift});
    fillRect(cr, 330, 206 - lift, 82, 17, rgb(0x6B4A35));
    strokeLine(cr, 330, 223 - lift, 412, 223 - lift, rgb(0x3A281C), 1.2);
    fillRect(cr, 355, 209 - lift, 32, 12, rgb(0x3A3F47));
    for (int i = 0; i < 4; ++i) fillRect(cr, 358 + i * 7, 211 - lift, 5, 8, rgb(0xE6E6E6));
    patternPanel(cr, 345, 227, 52, 20, 7);

    if (!s.wireTaken) {  // the coil, small but with its loops and loose end
        floorShadow(cr, 443, 252, 18, 2.5, 0.3);
        ObjectScope wire(cr, obj::Wire);
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 438 + i * 2.5, 249.5 - i * 0.4);
            cairo_scale(cr, 13, 3.4);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColour(cr, i % 2 ? rgb(0x8E959C) : rgb(0xC9CFD5));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 458, 249);
        cairo_curve_to(cr, 462, 247, 463, 251, 466, 252);
        setColour(cr, rgb(0xB4BAC0));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    if (penStand) {
        floorShadow(cr, 480, 251, 20, 3, 0.35);
        if (!s.pencilTaken) {  // leaning left in the mug, its point up
            ObjectScope pen(cr, obj::Pencil);
            cairo_save(cr);
            cairo_translate(cr, 475, 226);
            cairo_rotate(cr, -0.12);
            fillRect(cr, -2.2, -30, 4.4, 34, PencilYellow);
            fillRect(cr, -2.2, -30, 1.4, 34, shade(PencilYellow, 0.3));
            fillPolygon(cr, rgb(0xEBCB9C), {-2.2, -30, 2.2, -30, 0, -37});
            fillPolygon(cr, Ink, {-0.8, -35, 0.8, -35, 0, -37});
            cairo_restore(cr);
        }
        ObjectScope cup(cr, obj::Cup);
        cairo_new_path(cr);  // the mug's handle
        cairo_arc(cr, 490, 234, 7, -M_PI / 2, M_PI / 2);
        setColour(cr, shade(PenStandBlue, -0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        flatBox(cr, 466, 218, 24, 33, 3, PenStandBlue);
        fillRect(cr, 466, 226, 24, 3, shade(PenStandBlue, 0.85));
    }
}

}  // namespace

void paintWallZero(cairo_t* cr, const Switches& s) {
    wallAndFloor(cr, 350);
    ceilingLight(cr, 500, 650, !s.greenKeyTaken);
    // A small framed print of the sun above the desk.
    {
        ObjectScope print(cr, obj::SunPicture);
        flatBox(cr, 352, 64, 82, 60, 2, rgb(0xF8F1E0));
        fillRect(cr, 360, 72, 66, 44, rgb(0xBFD9C2));
        fillEllipse(cr, 392, 94, 14, 10, rgb(0xE9A25B));
    }
    smallChest(cr, 104, 292, 77, 80);
    desk(cr, s);
    // The tall window near the corner with wall 1, seen at a slant.
    std::optional<ObjectScope> window(std::in_place, cr, obj::Window);
    fillPolygon(cr, shade(Wall, -0.12), {678, 78, 766, 66, 766, 330, 678, 322});
    windowLandscape(cr, 690, 84, 66, 226);
    fillPolygon(cr, rgb(0xF7F4EE), {690, 84, 756, 78, 756, 84, 690, 88});
    strokeLine(cr, 723, 82, 723, 312, rgb(0xF7F4EE), 4);
    cairo_rectangle(cr, 690, 84, 66, 226);
    setColour(cr, rgb(0xF7F4EE));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    fillPolygon(cr, rgb(0xFBF8F2), {682, 310, 764, 306, 768, 318, 680, 322});
    letterBlocks(cr, 693, 309, 9, 4);
    window.reset();
    mouseHoleSmall(cr, 700, 349, 10);
}

namespace {

// The bed seen from its foot: it stands along wall 2 with its head against
// wall 1, so from wall 1 the player looks at its headboard (the sound
// machine in its niche, the kana box on the shelf, shut or `open`), its
// pillow and duvet over the footboard, as the bed's close view has them: the
// key on the pillow (`keyOnPillow`), or the pillow lifted (`pillowUp`) over
// its dent with the battery in it (until `batteryTaken`). Drawn for wall 1's
// right end.
void bedFromFoot(cairo_t* cr, const Switches& s) {
    floorShadow(cr, 276, 392, 250, 10, 0.35);
    softBox(cr, 80, 226, 392, 80, 5, BedWood);  // headboard with its shelf
    fillRect(cr, 76, 222, 400, 8, shade(BedWood, 0.25));
    // The tall end of the headboard with the sound machine in its niche, and
    // the small box standing on the lower shelf.
    softBox(cr, 80, 186, 92, 120, 4, BedWood);
    fillRect(cr, 88, 194, 76, 32, shade(BedWood, -0.5));
    flatBox(cr, 98, 200, 50, 26, 4, rgb(0x6FA8A0));
    fillEllipse(cr, 111, 213, 7, 7, rgb(0x3E5F5A));
    fillRect(cr, 126, 205, 16, 6, rgb(0xF4E9C8));
    kanaBox(cr, 226, 196, 34, 27, s.open);
    fillPolygon(cr, Sheet, {92, 272, 460, 272, 506, 334, 46, 334});
    if (s.pillowUp) {  // held up over its dent in the sheet
        fillEllipse(cr, 276, 280, 124, 8, shade(Sheet, -0.08));
        if (!s.batteryTaken) battery(cr, 254, 268, 40, 13);
        roundedRect(cr, 156, 226, 240, 28, 10);
        setColour(cr, PillowWhite);
        cairo_fill_preserve(cr);
        setColour(cr, shade(PillowWhite, -0.18));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (double mx : {186.0, 366.0}) strokeLine(cr, mx, 257, mx, 265, rgb(0x888888), 2);
    } else {
        fillRect(cr, 150, 258, 252, 22, PillowWhite);
        if (s.keyOnPillow) brassKey(cr, 246, 269, 54, -0.08);
    }
    fillPolygon(cr, Duvet, {86, 292, 466, 292, 508, 346, 44, 346});
    fillPolygon(cr, shade(Duvet, 0.15), {86, 292, 466, 292, 472, 300, 80, 300});
    softBox(cr, 42, 330, 468, 58, 5, BedWood);  // footboard
    fillRect(cr, 40, 326, 472, 7, shade(BedWood, 0.25));
}

}  // namespace

void paintWallOne(cairo_t* cr, const Switches& s) {
    wallAndFloor(cr, 350);
    ceilingLight(cr, 150, 300, !s.greenKeyTaken);
    // The tall window with its curtains and the letter blocks on the sill.
    std::optional<ObjectScope> window(std::in_place, cr, obj::Window);
    fillRect(cr, 74, 96, 258, 214, rgb(0xF7F4EE));
    windowLandscape(cr, 84, 104, 238, 196);
    strokeLine(cr, 203, 104, 203, 300, rgb(0xF7F4EE), 6);
    for (double cx : {70.0, 304.0}) {
        fillGradient(cr, cx, 90, 32, 222, rgb(0xE9B6A0), rgb(0xD99A82));
        for (int i = 1; i < 4; ++i)
            strokeLine(cr, cx + i * 8, 92, cx + i * 8, 310, rgb(0xC98370), 1.2, 0.6);
    }
    fillRect(cr, 66, 88, 274, 5, rgb(0x8C6A4B));  // curtain rail
    fillPolygon(cr, rgb(0xFBF8F2), {72, 302, 334, 302, 340, 316, 66, 316});
    strokeLine(cr, 66, 316.5, 340, 316.5, shade(Wall, -0.35), 1);
    letterBlocks(cr, 150, 303, 22, 6);
    window.reset();
    mouseHoleSmall(cr, 86, 349, 14);
    // A round clock over the middle of the wall.
    {
        ObjectScope clock(cr, obj::Clock);
        fillEllipse(cr, 420, 92, 26, 26, rgb(0x6B4E37));
        fillEllipse(cr, 420, 92, 21, 21, rgb(0xFFFBF0));
        strokeLine(cr, 420, 92, 420, 77, Ink, 2);
        strokeLine(cr, 420, 92, 431, 97, Ink, 2);
    }
    ObjectScope bed(cr, obj::Bed, ObjectScope::Whole);
    cairo_save(cr);
    constexpr double k = 300.0 / 472;
    cairo_translate(cr, 483 - 40 * k, 386 - 388 * k);
    cairo_scale(cr, k, k);
    bedFromFoot(cr, s);
    cairo_restore(cr);
}

void paintWallTwo(cairo_t* cr, const Switches& s) {
    wallAndFloor(cr, 345);
    // A calendar between the bed and the cupboard.
    {
        ObjectScope calendar(cr, obj::Calendar);
        flatBox(cr, 556, 96, 62, 78, 2, rgb(0xFFFDF7));
        fillRect(cr, 556, 96, 62, 16, rgb(0xD6604D));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                fillRect(cr, 562 + c * 11, 120 + r * 12, 7, 6, rgb(0xB8B2A6));
    }
    {
        // The bed along this wall, its head at the left against wall 1: its
        // close view's drawing, smaller.
        ObjectScope bed(cr, obj::Bed, ObjectScope::Whole);
        cairo_save(cr);
        constexpr double k = 0.66;
        cairo_translate(cr, 40 - 92 * k, 345 - 320 * k);
        cairo_scale(cr, k, k);
        bedSideView(cr, {.taken = s.batteryTaken,
                         .keyOnPillow = s.keyOnPillow,
                         .open = s.open,
                         .detail = s.pillowUp});
        cairo_restore(cr);
    }
    // The corner cupboard of wall 3, the same one, seen from here at a slant:
    // its side towards the room, its front narrowed by the angle.
    floorShadow(cr, 712, 390, 70, 7, 0.35);
    splitThing(cr, 238, obj::UpperCupboard, obj::LowerCupboard, [&] {
        fillPolygon(cr, shade(CupboardWood, -0.3), {654, 110, 684, 118, 684, 390, 654, 380});
        fillPolygon(cr, shade(CupboardWood, -0.1), {651, 108, 684, 116, 684, 127, 651, 118});
        cairo_save(cr);
        cairo_matrix_t slant;
        cairo_matrix_init(&slant, 80.0 / 193, 10.0 / 193, 0, 272.0 / 213, 684, 118);
        cairo_transform(cr, &slant);
        cupboardBody(cr, 0, 0, 193, 213, s.stringCut, s.detail);
        cairo_restore(cr);
    });
}

void paintWallThree(cairo_t* cr, const Switches& s) {
    wallAndFloor(cr, 360);
    cornerCupboard(cr, 113, 146, 193, 213, s.stringCut, s.detail);
    // The door to the next room in its frame.
    std::optional<ObjectScope> door(std::in_place, cr, obj::InnerDoor);
    fillRect(cr, 326, 92, 190, 268, shade(DoorWood, -0.25));
    if (s.open) {
        // Ajar, as in its close view: the leaf swung in a little on its
        // hinges at the left, light from the next room in the gap.
        fillGradient(cr, 336, 102, 170, 258, rgb(0xFFF9E6), rgb(0xE8E2D0));
        fillPolygon(cr, DoorWood, {336, 102, 474, 110, 474, 354, 336, 360});
        fillPolygon(cr, shade(DoorWood, -0.25), {474, 110, 480, 110, 480, 354, 474, 354});
        for (auto [t, b] : {std::pair{118.0, 214.0}, std::pair{236.0, 344.0}}) {
            polygon(cr, {350, t, 460, t + 6, 460, b - 4, 350, b});
            setColour(cr, shade(DoorWood, -0.3));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        fillRect(cr, 448, 225, 20, 6, Brass);
        fillEllipse(cr, 462, 228, 5, 5, Brass);
    } else {
        softBox(cr, 336, 102, 170, 258, 2, DoorWood);
        for (double py : {118.0, 236.0})
            roundedRect(cr, 352, py, 138, py < 200 ? 100 : 108, 3),
                setColour(cr, shade(DoorWood, -0.3)), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        fillEllipse(cr, 487, 228, 6, 6, Brass);
        fillRect(cr, 470, 225, 18, 6, Brass);
        fillEllipse(cr, 487, 246, 2.2, 3.5, Ink);
    }
    door.reset();
    // Light switch beside the door.
    {
        ObjectScope lightSwitch(cr, obj::LightSwitch);
        flatBox(cr, 534, 204, 16, 24, 2, rgb(0xFBF9F4));
    }
    smallChest(cr, 604, 298, 92, 86);
}

}  // namespace room_one
