// Where everything is on the 800 x 600 screen: the rectangles that the click
// dispatch tests and that the drawings fill, named once. The view picture
// takes the top 800 x 400, the inventory bar the two rows of cells below it.
#pragma once

#include <array>

#include "room/game_state.h"
#include "room/rect.h"

struct Point {
    int x, y;
};

namespace layout {

constexpr Rect Screen{0, 800, 0, 600};
constexpr Rect ViewArea{0, 800, 0, 400};

// The edge strips over the view picture, 30 pixels deep.
constexpr Rect TopStrip{0, 800, 0, 30};
constexpr Rect BottomStrip{0, 800, 370, 400};
constexpr Rect LeftStrip{0, 30, 0, 400};
constexpr Rect RightStrip{770, 800, 0, 400};

// The inventory bar: two rows of eight 100 x 100 cells; item i lives in
// cell i, and the sixteenth cell, which holds no item, ignores clicks, save
// while Pomurin's hint sign shows in it.
constexpr Rect InventoryBar{0, 800, 400, 600};
constexpr int CellSize = 100;
constexpr int CellsPerRow = 8;
constexpr Rect inventoryCell(int i) {
    const int x = CellSize * (i % CellsPerRow), y = InventoryBar.y1 + CellSize * (i / CellsPerRow);
    return {x, x + CellSize, y, y + CellSize};
}
// The cell under a point of the bar.
constexpr int cellAt(int x, int y) {
    return ((y - InventoryBar.y1) / CellSize) * CellsPerRow + x / CellSize;
}
// Cells 0..14 hold the items; the sixteenth holds none.
constexpr int ItemCells = 15;
constexpr Rect DeadCell = inventoryCell(ItemCells);
static_assert(ItemCount <= ItemCells,
              "every item needs a cell of its own: the bar has no room for another");
static_assert(DeadCell.x1 == 700 && DeadCell.y1 == 500 && cellAt(799, 599) == 15);

// The close-up window over the middle of the view, and its close box in the
// top right corner.
constexpr Rect CloseUpWindow{200, 600, 0, 400};
constexpr Rect CloseBox{550, 600, 0, 50};

// Where texts start (their top-left corner).
constexpr Point MessageLine{40, 320};
// The message line runs at most this wide, to as far from the right edge as
// it starts from the left; a longer text wraps onto lines below, each
// MessageLineGap lower, clear of the bottom strip.
constexpr int MessageWidth = Screen.x2 - 2 * MessageLine.x;
constexpr int MessageLineGap = 24;
// While the close-up window is open, a message that would reach its frame
// goes inside it instead, over the bottom of its picture at the same height,
// 10 pixels clear of its frame, so that no text crosses the frame; a short
// one that ends before the window (with its outline) stays where it is.
constexpr Point CloseUpMessageLine{CloseUpWindow.x1 + 10, MessageLine.y};
constexpr int CloseUpMessageWidth = CloseUpWindow.x2 - CloseUpWindow.x1 - 20;
constexpr int BesideCloseUpWidth = CloseUpWindow.x1 - MessageLine.x - 2;
static_assert(MessageLine.y + MessageLineGap + 20 < BottomStrip.y1,
              "two lines of the message stay above the bottom strip");
constexpr Point TitlePrompt{330, 520};
// Round the prompt (either one) when a key chooses it: the focus ring's
// place on the title.
constexpr Rect TitlePromptArea{TitlePrompt.x - 24, TitlePrompt.x + 164, TitlePrompt.y - 6,
                               TitlePrompt.y + 24};
// With a saved game: "Click to Continue!" on the same line centre, three
// characters longer, and the framed start-over choice in the bottom right
// corner with its text inside.
constexpr Point ContinuePrompt{TitlePrompt.x - 12, TitlePrompt.y};
constexpr Rect StartOverBox{672, 784, 548, 584};
constexpr Point StartOverText{StartOverBox.x1 + 21, StartOverBox.y1 + 10};
constexpr Point LoadingLine{600, 580};
// Where the title says that another running game holds the save, in the
// bottom left corner, clear of the prompt and the start-over choice.
constexpr Point SecondGameLine{16, 570};
constexpr Point ClickCountLine{600, 580};

// The dial locks: each dial is drawn exactly over the rectangle that turns
// it; the cells do not touch, so a click turns at most one dial.
constexpr std::array<Rect, 4> DigitDials{{
    {140, 240, 120, 280},
    {280, 380, 120, 280},
    {420, 520, 120, 280},
    {560, 660, 120, 280},
}};
constexpr std::array<Rect, 4> KanaDials{{
    {20, 180, 120, 280},
    {220, 380, 120, 280},
    {420, 580, 120, 280},
    {620, 780, 120, 280},
}};
static_assert(DigitDials[3].x1 == 140 + 140 * 3 && KanaDials[3].x1 == 20 + 200 * 3);

}  // namespace layout
