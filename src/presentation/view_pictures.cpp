#include "presentation/view_pictures.h"

#include "platform/platform.h"
#include "presentation/asset_catalogue.h"
#include "room/layout.h"

const PictureChoice& chosenPicture(int view) {
    const PictureRule& rule = pictureRules[static_cast<std::size_t>(view)];
    for (const PictureChoice& choice : rule)
        if (choice.when == nullptr || choice.when()) return choice;
    return rule.back();  // every row ends with a choice without condition
}

void drawViewPicture() {
    const PictureChoice& choice = chosenPicture(game.currentView);
    if (choice.face != nullptr)
        choice.face();
    else
        drawImage(layout::ViewArea.x1, layout::ViewArea.y1,
                  assets.viewImage[static_cast<std::size_t>(choice.picture)], 0);
}
