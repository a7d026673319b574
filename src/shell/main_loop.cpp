// The frame loop: start-up, the loading line, then one pass per frame until
// the window is closed.
#include <cstdint>

#include "platform/platform.h"
#include "presentation/inventory_bar.h"
#include "presentation/speech.h"
#include "presentation/view_pictures.h"
#include "shell/assets.h"
#include "shell/frame_key.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

ShellState shell;

namespace {

constexpr const char* WindowTitle = "脱出ゲーム ぽむりんと共に";
constexpr int PassMs = 17;

void sampleMouse() {
    shell.prevButtons = shell.curButtons;
    shell.curButtons = mouseButtons();
    int x = 0, y = 0;
    mousePosition(&x, &y);
    shell.mouseX = x;
    shell.mouseY = y;
}

void composeTitleFrame() {
    updateTitleScene();
    if (frameNeedsDrawing(Scene::Title)) {  // frame key: an unchanged frame is not drawn again
        clearScreen();
        drawImage(0, 0, assets.titleImage, 0);
        if (titlePromptVisible(shell.frameCounter))
            drawText(330, 520, "Click to Start!", 0xFFFFFF, 0);
        drawFadeOverlays();
        flipScreen();
    }
    updateSpeech();
}

void composePlayFrame() {
    updatePlayScene();
    if (frameNeedsDrawing(Scene::Play)) {  // frame key: an unchanged frame is not drawn again
        clearScreen();
        drawViewPicture();
        drawEdgeStrips();
        drawInventoryBar();
        drawCloseUpWindow();
        drawMessageLine();
        drawFadeOverlays();
        flipScreen();
    }
    updateSpeech();
    countDownMessage();  // the message line runs down in the play scene only
}

void composeEndingFrame() {
    updateEndingScene();
    if (frameNeedsDrawing(Scene::Ending)) drawEndingScene();  // frame key, as above
    updateSpeech();
}

// At least 17 ms per pass, slept to by the platform on its own clock.
void waitForNextPass() {
    sleepUntilNextPass(PassMs);
    shell.lastFrameMs = nowMs();
}

void runPass() {
    sampleMouse();
    updateMusic();
    switch (scenes.scene) {  // read once: a switch made now shows from the next pass
        case Scene::Title:
            composeTitleFrame();
            break;
        case Scene::Play:
            composePlayFrame();
            break;
        case Scene::Ending:
            composeEndingFrame();
            break;
    }
    ++shell.frameCounter;
    waitForNextPass();
}

}  // namespace

bool titlePromptVisible(std::uint32_t frameCounter) { return (frameCounter / 40) % 2 == 1; }

void runMainLoop() {
    clearScreen();
    drawText(600, 580, "NowLoading...", 0xFFFFFF, 0);
    flipScreen();
    loadAssets();
    forgetDrawnFrame();
    shell.lastFrameMs = nowMs();
    while (pumpMessages() != -1) runPass();
}

int runGame() {
    disableLogFile();
    setWindowed(true);
    setGraphicsMode(800, 600, 32, 60);
    setWindowTitle(WindowTitle);
    if (initPlatform() == -1) return -1;
    setRunInBackground(true);
    setDrawToBackBuffer();
    runMainLoop();
    shutdownPlatform();
    return 0;
}
