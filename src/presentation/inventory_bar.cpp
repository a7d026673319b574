#include "presentation/inventory_bar.h"

#include <cmath>

#include "platform/platform.h"
#include "presentation/areas.h"
#include "presentation/asset_catalogue.h"
#include "presentation/way_arrow.h"
#include "room/navigation.h"

int itemPicture(ItemId item) {
    const ItemPictures& p = itemPictures[static_cast<std::size_t>(item)];
    switch (game.itemState[item]) {
        case ItemState::Held:
            return p.held;
        case ItemState::Stage2:
            return p.stage2;
        case ItemState::Stage3:
            return p.stage3;
        case ItemState::UsedUp:
            return p.usedUp;
        case ItemState::None:
            break;
    }
    return NoIcon;
}

void drawEdgeStrips() {
    const Neighbours n = neighboursOf(game.currentView);
    setBlend(1, 128);
    for (const Strip& strip : stripsOf(n))
        if (strip.to != NoStrip) fillArea(strip.area, 0xFFFFFF);
    setBlend(0, 0);
}

namespace {

// A triangle pointing along (dx, dy), one of the four ways, round (x, y):
// `length` from its back to its tip, `width` across its back.
void arrowTriangle(Point at, int dx, int dy, int length, int width, std::uint32_t colour) {
    const int backX = at.x - dx * length / 2, backY = at.y - dy * length / 2;
    const int tipX = at.x + dx * (length - length / 2), tipY = at.y + dy * (length - length / 2);
    // Across the back: perpendicular to the way.
    const int acrossX = dy * width / 2, acrossY = dx * width / 2;
    drawTriangle(backX - acrossX, backY - acrossY, backX + acrossX, backY + acrossY, tipX, tipY,
                 colour);
}

}  // namespace

void drawWayArrows(const WayArrows& spots) {
    const Neighbours n = neighboursOf(game.currentView);
    const std::array<View, 4> to{n.up, n.down, n.left, n.right};
    constexpr std::array<Point, 4> way{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    for (std::size_t i = 0; i < to.size(); ++i) {
        if (to[i] == NoStrip) continue;
        // A soft light halo, then the arrow in the rooms' warm brown.
        setBlend(1, 150);
        arrowTriangle(spots.at[i], way[i].x, way[i].y, WayArrowLength, WayArrowWidth, 0xFFFFFF);
        setBlend(1, 215);
        arrowTriangle(spots.at[i], way[i].x, way[i].y, WayArrowLength - 6, WayArrowWidth - 7,
                      0x6B5545);
    }
    setBlend(0, 0);
}

namespace {

// The faint frame of an item's cell, so that the player sees where items go
// (an icon drawn into the cell covers it).
constexpr std::uint32_t CellFrame = 0x3C3833;
// The selected item's frame: bright and three pixels wide, which no used-up
// item's half-dark cell ever shows.
constexpr std::uint32_t SelectedFrame = 0xFFD54A;
constexpr int SelectedFrameWidth = 3;

Rect inset(const Rect& r, int by) { return {r.x1 + by, r.x2 - by, r.y1 + by, r.y2 - by}; }

}  // namespace

void drawInventoryBar() {
    fillArea(layout::InventoryBar, 0x000000);
    for (int i = 0; i < layout::ItemCells; ++i)
        frameArea(inset(layout::inventoryCell(i), 3), CellFrame);
    for (int i = 0; i < ItemCount; ++i) {
        const auto item = static_cast<ItemId>(i);
        const int icon = itemPicture(item);
        if (icon == NoIcon) continue;
        const Rect cell = layout::inventoryCell(i);
        const Handle image = assets.iconImage[static_cast<std::size_t>(icon)];
        if (game.itemState[item] == ItemState::UsedUp) {
            setBlend(1, 128);
            drawImage(cell.x1, cell.y1, image, 0);
            setBlend(0, 0);
        } else {
            drawImage(cell.x1, cell.y1, image, 0);
        }
    }
    // The frame goes on top, over the selected icon's edge.
    if (game.selectedItem != ItemId::NoItem) {
        const Rect cell = layout::inventoryCell(static_cast<int>(game.selectedItem));
        for (int k = 0; k < SelectedFrameWidth; ++k) frameArea(inset(cell, k), SelectedFrame);
    }
}

namespace {

// A bar from (x1, y1) to (x2, y2), `half` pixels either side of the line
// (the diagonals of the close box's cross).
void drawBar(int x1, int y1, int x2, int y2, double half, std::uint32_t colour) {
    const double dx = x2 - x1, dy = y2 - y1, length = std::sqrt(dx * dx + dy * dy);
    const int px = static_cast<int>(std::lround(-dy / length * half));
    const int py = static_cast<int>(std::lround(dx / length * half));
    drawTriangle(x1 + px, y1 + py, x1 - px, y1 - py, x2 - px, y2 - py, colour);
    drawTriangle(x1 + px, y1 + py, x2 - px, y2 - py, x2 + px, y2 + py, colour);
}

void drawCross(int inset, double half, std::uint32_t colour) {
    const Rect& b = layout::CloseBox;
    drawBar(b.x1 + inset, b.y1 + inset, b.x2 - inset, b.y2 - inset, half, colour);
    drawBar(b.x1 + inset, b.y2 - inset, b.x2 - inset, b.y1 + inset, half, colour);
}

}  // namespace

// A white cross on the close box, with a dark edge, so that it reads as
// "close" on any close-up.
void drawCloseCross() {
    drawCross(12, 4.5, 0x3A3A3A);
    drawCross(13, 3.0, 0xFFFFFF);
}

void drawCloseUpWindow() {
    if (game.closeUpItem == ItemId::NoItem) return;
    const int picture = itemPicture(game.closeUpItem);
    if (picture != NoIcon)
        drawImage(layout::CloseUpWindow.x1, layout::CloseUpWindow.y1,
                  assets.itemImage[static_cast<std::size_t>(picture)], 0);
    fillArea(layout::CloseBox, 0x808080);
    drawCloseCross();
    frameArea(layout::CloseUpWindow, 0x808080);
}
