#include "presentation/inventory_bar.h"

#include "platform/platform.h"
#include "presentation/areas.h"
#include "presentation/asset_catalogue.h"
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
    const Neighbours& n = navigationTable[indexOf(game.currentView)];
    setBlend(1, 128);
    for (const Strip& strip : stripsOf(n))
        if (strip.to != NoStrip) fillArea(strip.area, 0xFFFFFF);
    setBlend(0, 0);
}

void drawInventoryBar() {
    fillArea(layout::InventoryBar, 0x000000);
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
        frameArea(layout::inventoryCell(static_cast<int>(game.selectedItem)), 0xFFFFFF);
    }
}

void drawCloseUpWindow() {
    if (game.closeUpItem == ItemId::NoItem) return;
    const int picture = itemPicture(game.closeUpItem);
    if (picture != NoIcon)
        drawImage(layout::CloseUpWindow.x1, layout::CloseUpWindow.y1,
                  assets.itemImage[static_cast<std::size_t>(picture)], 0);
    fillArea(layout::CloseBox, 0x808080);
    frameArea(layout::CloseUpWindow, 0x808080);
}
