#include "presentation/dial_faces.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/platform.h"
#include "presentation/areas.h"
#include "presentation/asset_catalogue.h"
#include "room/game_state.h"
#include "room/layout.h"
#include "room/lock_combinations.h"

namespace {

// A filled box from (x1, y1) to (x2, y2), the far edges excluded.
void box(int x1, int y1, int x2, int y2, std::uint32_t colour) {
    drawRect(x1, y1, x2, y2, colour, 1);
}

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;
// The digit lock sits on the dark wooden box on the desk, whose front bears
// the orange-on-teal pattern; the kana lock is the brass lock of the plum box
// on the bed's headboard. The same colours as their pictures.
constexpr std::uint32_t BoxWood = 0x6B4A35;
constexpr std::uint32_t BoxWoodLight = 0x8C6A55;
constexpr std::uint32_t BoxWoodDark = 0x3A281C;
constexpr std::uint32_t LockPlate = 0x3A3F47;
constexpr std::uint32_t LockPlateEdge = 0x5A616B;
constexpr std::uint32_t PatternTeal = 0x23817C;
constexpr std::uint32_t PatternOrange = 0xEE8A33;
constexpr std::uint32_t PatternCream = 0xFFF4DA;
constexpr std::uint32_t KanaPlum = 0x9C4A6A;
constexpr std::uint32_t KanaPlumLight = 0xB76A88;
constexpr std::uint32_t KanaPlumDark = 0x6E2E48;
constexpr std::uint32_t Brass = 0xD4AA4A;
constexpr std::uint32_t BrassDark = 0xA88430;

}  // namespace

void drawDialWheel(const Rect& cell) {
    constexpr std::uint32_t shades[] = {0x8A8A8A, 0xA6A6A6, 0xC0C0C0, 0xD8D8D8, 0xEAEAEA};
    const int band = (cell.y2 - cell.y1) / 5;  // each shaded end
    const int step = band / 5;
    fillArea(cell, White);
    for (int i = 0; i < 5; ++i) {
        box(cell.x1, cell.y1 + i * step, cell.x2, cell.y1 + (i + 1) * step, shades[i]);
        box(cell.x1, cell.y2 - (i + 1) * step, cell.x2, cell.y2 - i * step, shades[i]);
    }
    for (int i = 1; i < 5; ++i) {  // the ribs where the drum turns away
        drawRect(cell.x1 + 6, cell.y1 + i * step, cell.x2 - 6, cell.y1 + i * step + 1, 0x7A7A7A, 1);
        drawRect(cell.x1 + 6, cell.y2 - i * step - 1, cell.x2 - 6, cell.y2 - i * step, 0x7A7A7A, 1);
    }
    frameArea(cell, 0x5A5A5A);
}

namespace {

// A plate around the four wheels, with a lighter rim.
void plate(int x1, int y1, int x2, int y2, std::uint32_t face, std::uint32_t rim) {
    box(x1, y1, x2, y2, rim);
    box(x1 + 4, y1 + 4, x2 - 4, y2 - 4, face);
}

// The orange diamonds on teal with cream dots, as on the box's front and the
// chest of drawers, in a band from y1 to y2 (one row of diamonds).
void patternBand(int y1, int y2) {
    box(0, y1, 800, y2, PatternTeal);
    const int cell = 56, half = (y2 - y1) / 2, cy = y1 + half;
    for (int x = cell / 2; x < 800 + cell; x += cell) {
        for (int dy = -half; dy < half; ++dy) {  // the diamond, row by row
            int w = (half - std::abs(dy)) * 20 / half;
            if (w > 0) drawRect(x - w, cy + dy, x + w, cy + dy + 1, PatternOrange, 1);
        }
        box(x + cell / 2 - 3, cy - 3, x + cell / 2 + 3, cy + 3, PatternCream);
    }
    box(0, y1, 800, y1 + 3, Brass);
}

}  // namespace

void drawDigitLock() {
    using layout::DigitDials;
    // The box's lid up close: its top edge, the wooden front with the lock
    // plate, the seam of the lid and the patterned front below it.
    fillArea(layout::ViewArea, BoxWood);
    box(0, 0, 800, 36, BoxWoodLight);
    box(0, 36, 800, 40, BoxWoodDark);
    box(0, 318, 800, 324, BoxWoodDark);
    patternBand(324, 372);
    plate(DigitDials[0].x1 - 30, DigitDials[0].y1 - 24, DigitDials[3].x2 + 30,
          DigitDials[3].y2 + 24, LockPlate, LockPlateEdge);
    for (std::size_t i = 0; i < DigitDials.size(); ++i) {
        drawDialWheel(DigitDials[i]);
        drawTextWithFont(DigitDials[i].x1, DigitDials[i].y1, Black, assets.dialFont, "%d",
                         game.digitDial[i]);
    }
}

void drawKanaLock() {
    using layout::KanaDials;
    // The plum box's front up close: its lid's edge, the brass lock across
    // it, the painted flower's petals along the bottom.
    fillArea(layout::ViewArea, KanaPlum);
    box(0, 0, 800, 40, KanaPlumLight);
    box(0, 40, 800, 44, KanaPlumDark);
    for (int x = 100; x < 800; x += 200) {  // a painted flower under each wheel
        for (int i = 0; i < 4; ++i) {
            int dx = (i % 2 ? 1 : -1) * (i < 2 ? 22 : 0), dy = (i % 2 ? 1 : -1) * (i < 2 ? 0 : 16);
            box(x + dx - 14, 336 + dy - 10, x + dx + 14, 336 + dy + 10, KanaPlumLight);
        }
        box(x - 9, 329, x + 9, 343, 0xF2C230);
    }
    plate(KanaDials[0].x1 - 12, KanaDials[0].y1 - 20, KanaDials[3].x2 + 12, KanaDials[3].y2 + 20,
          Brass, BrassDark);
    for (std::size_t i = 0; i < KanaDials.size(); ++i) {
        drawDialWheel(KanaDials[i]);
        std::string_view kana = kanaSymbols[static_cast<std::size_t>(game.kanaDial[i])];
        drawTextWithFont(KanaDials[i].x1, KanaDials[i].y1, Black, assets.dialFont, "%.*s",
                         static_cast<int>(kana.size()), kana.data());
    }
}
