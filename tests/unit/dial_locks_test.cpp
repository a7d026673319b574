// The digit lock of view 8 and the kana lock of view 23: turning the dials,
// opening on the right combination, what an opened lock still does, and how
// both are drawn.
#include "interactions/dial_locks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "interactions/remarks.h"
#include "interactions/rule_tables.h"
#include "platform/headless.h"
#include "presentation/dial_faces.h"
#include "presentation/speech.h"
#include "presentation/view_pictures.h"
#include "room/frame_input.h"
#include "room/game_state.h"
#include "room/lock_combinations.h"
#include "shell/assets.h"

namespace {

using Dials = std::array<std::int8_t, 4>;

// Looks a remark up by its number field with a linear scan, not by its index. A number with no
// line gives a placeholder that no real message text matches, so an unknown remark fails the test
// instead of passing by accident.
std::string_view textOf(int number) {
    for (const RemarkLine& line : remarkLines)
        if (line.number == number) return line.text;
    return "(no such remark)";
}

// Each case starts from a reset game with both voices at -1 and the message cleared.
// expectRemark(-1) relies on that: any pending voice or message text must then come from the click
// under test.
void freshGame() {
    resetGameState();
    speech.currentVoice = speech.pendingVoice = -1;
    clearMessage();
}

// Sets only the pointer and calls the lock's click handler directly. The buttons are left alone,
// since the handlers are called here without the click dispatch.
void clickAt(void (*lock)(), int x, int y) {
    input.mouseX = x;
    input.mouseY = y;
    lock();
}

// Narrows each position to the int8 used by the game's dial arrays, so a combination can be
// compared with, or stored into, game.digitDial and game.kanaDial.
Dials dialsAt(const std::array<int, 4>& positions) {
    Dials d{};
    for (std::size_t i = 0; i < 4; ++i) d[i] = static_cast<std::int8_t>(positions[i]);
    return d;
}

// Checks the pending voice and the message text together. For a negative voice the message must be
// empty; otherwise it is that remark's text. For example, expectRemark(7) wants pendingVoice 7 and
// the text of the line numbered 7.
void expectRemark(int voice) {
    EXPECT_EQ(speech.pendingVoice, voice);
    EXPECT_EQ(std::string_view(speech.messageText), voice >= 0 ? textOf(voice) : "");
}

// A pointer position and the dial a click there should turn. The digit cells are 100 wide at x =
// 140 + 140 * i (the last is [560, 660)) and span y [120, 280). The hits probe just inside and
// just outside each edge.
struct DialHit {
    int x, y;
    int dial;  // the dial that turns, -1 for none
};

// The cells' edges: left and top inclusive, right and bottom exclusive, and
// the gaps between the cells turn nothing.
// clang-format off
constexpr DialHit digitHits[] = {
    {140, 120, 0}, {239, 279, 0}, {139, 200, -1}, {240, 200, -1}, {270, 200, -1},
    {200, 119, -1}, {200, 280, -1}, {280, 120, 1}, {379, 200, 1}, {420, 200, 2},
    {519, 279, 2}, {560, 120, 3}, {659, 279, 3}, {660, 200, -1},
};
// Kana cells are 160 wide at x = 20 + 200 * i, so [20, 180), [220, 380), [420, 580) and [620,
// 780), over the same y range as the digit cells. The 40-pixel gaps between them turn nothing.
constexpr DialHit kanaHits[] = {
    {20, 120, 0}, {179, 279, 0}, {19, 200, -1}, {180, 200, -1}, {220, 200, 1},
    {379, 279, 1}, {400, 200, -1}, {420, 120, 2}, {579, 200, 2}, {620, 120, 3},
    {779, 279, 3}, {780, 200, -1}, {700, 119, -1}, {700, 280, -1},
};
// clang-format on

TEST(DialLocks, EachClickTurnsTheDialUnderThePointerOnly) {
    // Binds a click handler to the game's own dial array by reference, so after each freshGame the
    // test reads the very storage the handler turns.
    struct Lock {
        void (*click)();
        Dials& dials;
        std::span<const DialHit> hits;
    };
    for (const Lock& lock : {Lock{clickDigitLock, game.digitDial, digitHits},
                             Lock{clickKanaLock, game.kanaDial, kanaHits}}) {
        for (const DialHit& hit : lock.hits) {
            SCOPED_TRACE(testing::Message() << "click at " << hit.x << ", " << hit.y);
            // The reset puts every dial back to 0 before each hit. One click must then leave
            // exactly the hit dial at 1, or all four at 0 for a miss.
            freshGame();
            clickAt(lock.click, hit.x, hit.y);
            Dials expected{};
            if (hit.dial >= 0) expected[static_cast<std::size_t>(hit.dial)] = 1;
            EXPECT_EQ(lock.dials, expected);
            // A click that only turns a dial says nothing.
            expectRemark(-1);
        }
    }
}

TEST(DialLocks, ClicksOnViews8And23ReachTheLocks) {
    // Views 8 and 23 must each hold a single unconditional rule whose effect is the lock's
    // handler. That is the only route by which a play click reaches these functions.
    for (auto [view, lock] : {std::pair{8, &clickDigitLock}, std::pair{23, &clickKanaLock}}) {
        const RuleSet rules = viewRules[static_cast<std::size_t>(view)];
        ASSERT_EQ(rules.size(), 1u);
        EXPECT_EQ(rules[0].when, Always);
        EXPECT_EQ(rules[0].effect, lock);
    }
}

// Dial 0 starts at 2, and (150, 200) lies in its cell. Nine clicks go 3, 4, ..., 9, 0, 1, and the
// tenth brings it back to 2. The kana half checks the same wrap from 9 to 0 on the last dial,
// since x = 700 falls in [620, 780).
TEST(DialLocks, TenClicksBringADialRoundAgain) {
    freshGame();
    game.digitDial = {2, 0, 0, 0};
    for (int i = 0; i < 9; ++i) clickAt(clickDigitLock, 150, 200);
    EXPECT_EQ(game.digitDial, (Dials{1, 0, 0, 0}));  // 9 then 0 then 1
    clickAt(clickDigitLock, 150, 200);
    EXPECT_EQ(game.digitDial, (Dials{2, 0, 0, 0}));

    game.kanaDial = {0, 0, 0, 9};
    clickAt(clickKanaLock, 700, 200);
    EXPECT_EQ(game.kanaDial, (Dials{0, 0, 0, 0}));
    // The bitwise or is 0 only if neither lock opened during all this turning.
    EXPECT_EQ(game.digitLockSolved | game.kanaLockSolved, 0);
}

TEST(DigitLock, OpensOnTheClickThatSetsTheLastDial) {
    freshGame();
    Dials oneShort = dialsAt(DigitCombination);
    // (d + 9) % 10 is one step back modulo 10; for example 0 becomes 9 and 5 becomes 4. One click
    // on that dial then lands exactly on the combination.
    oneShort[3] = static_cast<std::int8_t>((oneShort[3] + 9) % 10);
    game.digitDial = oneShort;
    game.zoom10 = 1;  // the bed's detail is open; the key must show next time
    // x = 600 lies in the last digit cell, [560, 660).
    clickAt(clickDigitLock, 600, 200);
    EXPECT_EQ(game.digitDial, dialsAt(DigitCombination));
    EXPECT_EQ(game.digitLockSolved, 1);
    // Opening the lock resets zoom10.
    EXPECT_EQ(game.zoom10, 0);
    expectRemark(7);
}

TEST(DigitLock, AClickBetweenTheDialsStillTestsTheCombination) {
    freshGame();
    game.digitDial = dialsAt(DigitCombination);
    // x = 260 falls in the gap between dial 0, [140, 240), and dial 1, [280, 380). No dial turns,
    // yet dials that already match still open the lock.
    clickAt(clickDigitLock, 260, 200);
    EXPECT_EQ(game.digitLockSolved, 1);
    expectRemark(7);
}

TEST(DigitLock, OnceOpenEveryClickGivesTheSameRemarkAndTurnsNothing) {
    freshGame();
    game.digitDial = dialsAt(DigitCombination);
    game.digitLockSolved = 1;
    game.zoom10 = 1;
    // The list includes (0, 0), outside every cell. An opened lock answers every click the same
    // way, wherever it lands.
    for (auto [x, y] : {std::pair{150, 200}, {600, 200}, {0, 0}}) {
        // Clearing the pending voice each round makes every remark 6 come from this click, not
        // from the one before.
        speech.pendingVoice = -1;
        clickAt(clickDigitLock, x, y);
        expectRemark(6);
    }
    EXPECT_EQ(game.digitDial, dialsAt(DigitCombination));
    // The dials are left at the combination, and zoom10 is left as it was before these clicks.
    EXPECT_EQ(game.zoom10, 1);
}

TEST(KanaLock, OpensOnTheCombinationAndGivesTheDyeOnce) {
    freshGame();
    Dials oneShort = dialsAt(KanaCombination);
    // Here the first kana dial is one step short. The click at x = 100, in [20, 180), completes
    // the combination.
    oneShort[0] = static_cast<std::int8_t>((oneShort[0] + 9) % 10);
    game.kanaDial = oneShort;
    game.selectedItem = ItemId::Hammer;  // the lock does not care
    game.itemState[ItemId::Hammer] = ItemState::Held;
    clickAt(clickKanaLock, 100, 200);
    EXPECT_EQ(game.kanaLockSolved, 1);
    expectRemark(22);

    // Opened: the dials are gone; only the dye's place answers.
    struct DyeClick {
        int x, y;
        bool takesDye;
    };
    // The dye's place answers on x in [288, 448) and y in [120, 283); the points around it probe
    // each edge. (447, 282) comes after the dye is already taken, so it expects no remark; the
    // next test checks that corner on its own.
    for (DyeClick c : {DyeClick{100, 200, false},
                       {448, 200, false},
                       {300, 283, false},
                       {287, 200, false},
                       {288, 120, true},
                       {447, 282, false}}) {
        SCOPED_TRACE(testing::Message() << "click at " << c.x << ", " << c.y);
        speech.pendingVoice = -1;
        clearMessage();
        clickAt(clickKanaLock, c.x, c.y);
        // Even clicks on the former dial cells turn nothing once the lock is open.
        EXPECT_EQ(game.kanaDial, dialsAt(KanaCombination));
        EXPECT_EQ(game.itemState[ItemId::Dye],
                  c.takesDye || taken(ItemId::Dye) ? ItemState::Held : ItemState::None);
        expectRemark(c.takesDye ? 36 : -1);
    }
}

TEST(KanaLock, TheDyeIsTakenAtTheFarCornerOfItsPlace) {
    freshGame();
    // The solved flag is set directly with the dials at 0, so only the flag decides whether the
    // dye's place answers.
    game.kanaLockSolved = 1;
    clickAt(clickKanaLock, 447, 282);
    EXPECT_EQ(game.itemState[ItemId::Dye], ItemState::Held);
    expectRemark(36);
}

// --- Drawing -----------------------------------------------------------------

constexpr std::uint32_t White = 0xFFFFFF;

// Clears first so that pixels from an earlier drawing cannot satisfy a check, and flips so the
// drawing becomes the frame presentedPixel reads.
void drawAndShow(void (*drawing)()) {
    clearScreen();
    drawing();
    flipScreen();
}

class LockDrawing : public testing::Test {
protected:
    // With no dial font and no view pictures, the checks see only what the lock functions paint
    // themselves.
    void SetUp() override {
        freshGame();
        assets.dialFont = NoHandle;
        assets.viewImage.fill(NoHandle);
    }
};

// Both locks frame their wheels in this grey.
constexpr std::uint32_t WheelFrame = 0x5A5A5A;

// The wheels lie exactly on the dials' cells: their grey frames on the cells'
// edges, white in their middles, the lock's plate right outside them.
TEST_F(LockDrawing, DigitLockIsTheBoxsPlateWithFourWheelsOverTheDials) {
    drawAndShow(drawDigitLock);
    constexpr std::uint32_t Plate = 0x3A3F47, Wood = 0x6B4A35;
    // These points lie one pixel outside a digit cell's left, right, top and bottom edges, and
    // just right of the last cell. The frame points that follow are the cells' inclusive edge
    // pixels, and the white ones are one pixel inside.
    for (auto [x, y] : {std::pair{139, 200}, {240, 200}, {200, 119}, {200, 280}, {661, 279}})
        EXPECT_EQ(presentedPixel(x, y), Plate) << x << ", " << y;
    for (auto [x, y] : {std::pair{140, 120}, {239, 120}, {140, 279}, {239, 279}, {659, 279}})
        EXPECT_EQ(presentedPixel(x, y), WheelFrame) << x << ", " << y;
    for (auto [x, y] : {std::pair{141, 200}, {238, 200}, {658, 200}})
        EXPECT_EQ(presentedPixel(x, y), White) << x << ", " << y;
    for (auto [x, y] : {std::pair{0, 200}, {799, 200}, {400, 60}})
        EXPECT_EQ(presentedPixel(x, y), Wood) << x << ", " << y;
    EXPECT_EQ(presentedPixel(400, 400), 0u);  // the view area ends at y = 400
}

TEST_F(LockDrawing, KanaLockIsTheBoxsBrassPlateWithFourWheels) {
    drawAndShow(drawKanaLock);
    constexpr std::uint32_t Brass = 0xD4AA4A, Plum = 0x9C4A6A;
    // The same probe for the kana cells: brass just outside, the frame on the edges, white one
    // pixel in, and plum near the screen's sides and top.
    for (auto [x, y] : {std::pair{19, 200}, {180, 200}, {700, 119}, {700, 280}, {780, 200}})
        EXPECT_EQ(presentedPixel(x, y), Brass) << x << ", " << y;
    for (auto [x, y] : {std::pair{20, 120}, {179, 279}, {620, 120}, {779, 279}})
        EXPECT_EQ(presentedPixel(x, y), WheelFrame) << x << ", " << y;
    for (auto [x, y] : {std::pair{21, 200}, {778, 200}})
        EXPECT_EQ(presentedPixel(x, y), White) << x << ", " << y;
    for (auto [x, y] : {std::pair{2, 200}, {798, 200}, {400, 80}})
        EXPECT_EQ(presentedPixel(x, y), Plum) << x << ", " << y;
}

TEST_F(LockDrawing, OpenedKanaLockShowsNoDials) {
    game.kanaLockSolved = 1;
    game.currentView = View::KanaLock;
    drawAndShow(drawViewPicture);  // its picture is not loaded here: nothing is drawn
    // (20, 120) is where a closed kana lock draws its first wheel's corner. With the lock solved
    // and its picture unloaded, neither wheels nor plate appear.
    EXPECT_EQ(presentedPixel(20, 120), 0u);
    EXPECT_EQ(presentedPixel(0, 0), 0u);
}

// The pixels of one dial cell of the shown frame.
std::string cellPixels(int x1, int x2) {
    // Writes each pixel's decimal value followed by a comma, row by row, over y from 120 to 279
    // and x from x1 to x2 - 1. Two cells then compare as one string.
    std::string pixels;
    for (int y = 120; y < 280; ++y)
        for (int x = x1; x < x2; ++x) pixels += std::to_string(presentedPixel(x, y)) + ",";
    return pixels;
}

// What a cell should show: its symbol alone, black on its blank wheel, at
// its corner.
std::string referenceCell(int x1, int x2, const std::string& symbol) {
    // Paints a blank wheel on a cleared screen, writes the symbol in black at the cell's top-left
    // with the dial font, and reads the cell back the same way. This overwrites the screen, so the
    // lock's own cells must be read before it is called.
    clearScreen();
    drawDialWheel(Rect{x1, x2, 120, 280});
    drawTextWithFont(x1, 120, 0x000000, assets.dialFont, "%s", symbol.c_str());
    flipScreen();
    return cellPixels(x1, x2);
}

// Each cell shows its own dial's symbol, and only that symbol.
TEST_F(LockDrawing, EachCellShowsItsDialsSymbolInTheDialFont) {
    // A height of 160 matches the cells' height, 120 to 280.
    assets.dialFont = createFont(nullptr, 160, 3, -1, -1, -1, 0, -1);
    // Without a real font the symbols would not appear, and the comparisons below would prove
    // nothing.
    ASSERT_NE(assets.dialFont, NoHandle);
    // std::to_string promotes the int8 values to int, so dial 0 is drawn as "6" rather than as a
    // raw character.
    game.digitDial = {6, 3, 7, 5};
    game.kanaDial = dialsAt(KanaCombination);
    std::array<std::string, 4> shown;

    drawAndShow(drawDigitLock);
    // All four cells are saved before referenceCell redraws the screen. Cell i spans x from 140 +
    // 140 * i; for example, i = 3 gives [560, 660).
    for (int i = 0; i < 4; ++i) shown[i] = cellPixels(140 + 140 * i, 240 + 140 * i);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "digit dial " << i);
        std::string digit = std::to_string(game.digitDial[i]);
        EXPECT_EQ(shown[i], referenceCell(140 + 140 * i, 240 + 140 * i, digit));
        // Comparing against a blank wheel shows that the symbol really drew something. Otherwise
        // two empty cells would also match.
        EXPECT_NE(shown[i], referenceCell(140 + 140 * i, 240 + 140 * i, ""));
    }

    drawAndShow(drawKanaLock);
    // Kana cell i spans x from 20 + 200 * i to 180 + 200 * i; for example, i = 1 gives [220, 380).
    for (int i = 0; i < 4; ++i) shown[i] = cellPixels(20 + 200 * i, 180 + 200 * i);
    // Nothing spills out of a cell onto the plate right of it: one kana
    // each, no more.
    for (int x0 : {180, 380, 580, 780})
        for (int x = x0; x < x0 + 8; ++x)
            for (int y = 120; y < 280; ++y)
                ASSERT_EQ(presentedPixel(x, y), 0xD4AA4Au) << x << ", " << y;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "kana dial " << i);
        // A kana dial's value indexes kanaSymbols, so the expected symbol is the combination
        // entry's kana.
        std::string kana(kanaSymbols[static_cast<std::size_t>(KanaCombination[i])]);
        EXPECT_EQ(shown[i], referenceCell(20 + 200 * i, 180 + 200 * i, kana));
        EXPECT_NE(shown[i], referenceCell(20 + 200 * i, 180 + 200 * i, ""));
    }
}

}  // namespace
