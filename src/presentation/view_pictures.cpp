#include "presentation/view_pictures.h"

#include "platform/platform.h"
#include "presentation/asset_catalogue.h"
#include "room/layout.h"

// Every row ends with a choice without condition (checked with the table),
// so the search stops within the row.
const PictureChoice& chosenPicture(View view) {
    const PictureChoice* choice = pictureRules[indexOf(view)].data();
    while (!choice->last && !choice->when()) ++choice;
    return *choice;
}

void drawViewPicture() {
    const PictureChoice& choice = chosenPicture(game.currentView);
    if (choice.face != nullptr)
        choice.face();
    else
        drawImage(layout::ViewArea.x1, layout::ViewArea.y1,
                  assets.viewImage[static_cast<std::size_t>(choice.picture)], 0);
}
