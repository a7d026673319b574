// The frame loop: start-up, the loading line, then one pass per frame until
// the window is closed.
#include "shell/main_loop.h"

#include <cstdint>

#include "interactions/focus.h"
#include "interactions/targets.h"
#include "interactions/way_arrows.h"
#include "platform/platform.h"
#include "presentation/click_mark.h"
#include "presentation/focus_marks.h"
#include "presentation/hint_sign.h"
#include "presentation/inventory_bar.h"
#include "presentation/speech.h"
#include "presentation/view_pictures.h"
#include "room/layout.h"
#include "shell/assets.h"
#include "shell/autosave.h"
#include "shell/frame_key.h"
#include "shell/player_input.h"
#include "shell/scenes.h"
#include "shell/screen_texts.h"
#include "shell/shell_state.h"
#include "shell/title_choices.h"

ShellState shell;

namespace {

constexpr int PassMs = 17;

// The reveal's glow over everything that answers, and the focus ring,
// over the play scene's picture, bar and close-up.
void drawFocusAndReveal() {
    if (revealShown())
        for (const Answer& a : answersNow()) {
            const bool strip = a.target.kind == TargetKind::Strip;
            drawRevealGlow(a.area, strip);
            if (a.orArea.x1 < a.orArea.x2) drawRevealGlow(a.orArea, strip);
        }
    if (focus.shown && focus.kind != 0) drawFocusRing(focus.area, focus.orArea);
}

// The title's ring: round the start-over box, or round the prompt.
void drawTitleFocus(bool startOverOffered) {
    if (!focus.shown) return;
    if (focus.titleChoice == 1 && startOverOffered) {
        drawFocusRing(layout::StartOverBox, Rect::empty());
    } else {
        drawFocusRing(layout::TitlePromptArea, Rect::empty());
    }
}

// Each scene's pass: its scene moves on (unless the game stands still, a
// frame waiting for its picture), then its frame is drawn if it changed.
void composeTitleFrame(bool standing) {
    if (!standing) updateScene(Scene::Title);
    if (frameNeedsDrawing(Scene::Title)) {  // frame key: an unchanged frame is not drawn again
        clearScreen();
        drawImage(0, 0, assets.titleImage, 0);
        drawTitleChoices(titlePromptVisible(shell.frameCounter));  // autosave: start or continue
        drawTitleFocus(continueOffered());
        drawFadeOverlays();
        flipScreen();
    }
    if (!standing) updateSpeech();
}

void composePlayFrame(bool standing) {
    if (!standing) updateScene(Scene::Play);
    if (frameNeedsDrawing(Scene::Play)) {  // frame key: an unchanged frame is not drawn again
        clearScreen();
        drawViewPicture();
        drawEdgeStrips();
        drawWayArrows(wayArrowSpots[indexOf(game.currentView)]);
        drawInventoryBar();
        drawHintSign();
        drawCloseUpWindow();
        drawFocusAndReveal();
        drawClickMark();
        drawMessageLine();
        drawFadeOverlays();
        flipScreen();
    }
    if (standing) return;
    updateSpeech();
    countDownMessage();  // the message line runs down in the play scene only
    ageClickMark();
}

void composeEndingFrame(bool standing) {
    if (!standing) updateScene(Scene::Ending);
    if (frameNeedsDrawing(Scene::Ending)) drawEndingScene();  // frame key, as above
    if (!standing) updateSpeech();
}

// At least 17 ms per pass, slept to by the platform on its own clock.
void waitForNextPass() { sleepUntilNextPass(PassMs); }

void runPass() {
    // A frame held back for a picture on its way (the browser fetches the
    // pictures while the game plays) is drawn again each pass until it shows
    // whole. Meanwhile the game stands still (no fade, message or voice
    // moves on) and the player's clicks and keys wait, so none lands on a
    // picture the player has not seen, and none is lost.
    const bool waiting = frameWaiting();
    if (waiting) {
        holdPlayerInput();
        forgetDrawnFrame();
    } else {
        takePlayerInput();
    }
    updateMusic();
    switch (scenes.scene) {  // read once: a switch made now shows from the next pass
        case Scene::Title:
            composeTitleFrame(waiting);
            break;
        case Scene::Play:
            composePlayFrame(waiting);
            break;
        case Scene::Ending:
            composeEndingFrame(waiting);
            break;
    }
    if (waiting) return;
    showAnswers();  // the pointer and the ways follow the frame shown
    ++shell.frameCounter;
}

}  // namespace

bool titlePromptVisible(std::uint32_t frameCounter) { return (frameCounter / 40) % 2 == 1; }

void drawLoadingLine() {
    clearScreen();
    drawText(layout::LoadingLine.x, layout::LoadingLine.y, screen_text::Loading, 0xFFFFFF, 0);
}

void showLoadingLine() {
    drawLoadingLine();
    flipScreen();
}

void prepareTitle() {
    prepareTitleChoices();  // autosave: reads the save for the title
    resetPlayerInput();
    forgetDrawnFrame();
}

void loadGame() {
    loadAssets();
    prepareTitle();
}

int runGamePass(bool drawn) {
    if (pumpMessages() == -1) return -1;
    catchUpPass = !drawn;
    runPass();
    catchUpPass = false;
    return 0;
}

void runMainLoop() {
    showLoadingLine();
    loadGame();
    while (pumpMessages() != -1) {
        runPass();
        waitForNextPass();
    }
    saveOnClose();  // autosave: the record as the window closed
}

int startGameStep() {
    static bool asked = false;  // the surface, title and ways asked for
    if (!asked) {
        disableLogFile();
        setWindowed(true);
        setGraphicsMode(800, 600, 32, 60);
        setWindowTitle(screen_text::WindowTitle);
        asked = true;
    }
    const int step = initPlatformStep();
    if (step == 1) return 1;
    asked = false;  // a later start asks again
    if (step == -1) return -1;
    setRunInBackground(true);
    setDrawToBackBuffer();
    return 0;
}

int startGame() {
    int step = 1;
    while (step == 1) step = startGameStep();
    return step;
}

int runGame() {
    if (startGame() == -1) return -1;
    runMainLoop();
    shutdownPlatform();
    return 0;
}
