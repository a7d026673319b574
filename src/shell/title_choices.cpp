/*
 * Draws and answers the title's choice between continuing a saved game and starting over, asking
 * the autosave what to offer (continueOffered, anotherGameHoldsTheSave). prepareTitleChoices must
 * run first: it reads the save and makes the small font that the start-over label and the
 * second-game notice are drawn with.
 */
#include "shell/title_choices.h"

#include "platform/platform.h"
#include "room/layout.h"
#include "shell/autosave.h"
#include "shell/screen_texts.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Grey = 0xB0B8C8;
constexpr int StartOverFontSize = 14;

Handle startOverFont = NoHandle;

}  // namespace

void prepareTitleChoices() {
    readSaveAtStartUp();
    // The font is made only when one of its two lines can be drawn, and at most once, however
    // often this runs.
    if ((continueOffered() || anotherGameHoldsTheSave()) && startOverFont == NoHandle)
        startOverFont = createFont(nullptr, StartOverFontSize, 6, -1, -1, -1, 0, -1);
}

void drawTitleChoices(bool promptVisible) {
    // The second-game notice is drawn whether or not a continue is offered.
    if (anotherGameHoldsTheSave())
        drawTextWithFont(layout::SecondGameLine.x, layout::SecondGameLine.y, Grey, startOverFont,
                         "%s", screen_text::SecondGame.shown().data());
    if (!continueOffered()) {
        if (promptVisible)
            drawText(layout::TitlePrompt.x, layout::TitlePrompt.y, screen_text::Start, White, 0);
        return;
    }
    using namespace layout;
    if (promptVisible)
        drawText(ContinuePrompt.x, ContinuePrompt.y, screen_text::Continue, White, 0);
    drawRect(StartOverBox.x1, StartOverBox.y1, StartOverBox.x2, StartOverBox.y2, Grey, 0);
    drawTextWithFont(StartOverText.x, StartOverText.y, Grey, startOverFont, "%s",
                     screen_text::StartOver.shown().data());
}

// Only a click inside the start-over box, while a continue is offered, starts over. Every other
// click calls chooseContinue.
void chooseOnTitle(int x, int y) {
    if (continueOffered() && layout::StartOverBox.contains(x, y))
        chooseStartOver();
    else
        chooseContinue();
}
