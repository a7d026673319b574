#include "shell/scenes.h"

#include "platform/platform.h"
#include "presentation/outlined_text.h"
#include "presentation/speech.h"
#include "room/game_state.h"
#include "room/navigation.h"
#include "shell/assets.h"
#include "shell/autosave.h"
#include "shell/shell_state.h"
#include "shell/title_choices.h"

SceneState scenes;

namespace {

constexpr std::int32_t FadeInLength = 64;
constexpr std::int32_t FadeOutLength = 63;

enum class Overlay { Black, White };

void setOverlay(Overlay overlay, std::int32_t alpha) {
    scenes.blackAlpha = overlay == Overlay::Black ? alpha : 0;
    scenes.whiteAlpha = overlay == Overlay::White ? alpha : 0;
}

// One pass of a fade-in: the overlay thins out over 64 passes, and in the
// last one the scene becomes active with both overlays gone.
void fadeIn(ScenePhase& phase, std::int32_t& counter, Overlay overlay) {
    const std::int32_t n = ++counter;
    if (n < FadeInLength) {
        setOverlay(overlay, (FadeInLength - n) * 4);
        return;
    }
    phase = ScenePhase::Active;
    setOverlay(overlay, 0);
    counter = 0;
}

// One pass of a fade-out; true in the pass in which the scene must switch.
// The switching pass is still drawn as the old scene at alpha 252.
bool fadeOut(std::int32_t& counter, Overlay overlay) {
    const std::int32_t n = ++counter;
    setOverlay(overlay, n * 4);
    return n >= FadeOutLength;
}

bool pressed() { return clickEdge() == ClickEdge::Pressed; }

// The title click cuts a still playing greeting short and answers it.
void acceptTitleClick() {
    if (speech.currentVoice != -1) {
        if (isSoundPlaying(assets.voiceSound[speech.currentVoice]) != 0) {
            stopSound(assets.voiceSound[speech.currentVoice]);
            speech.pendingVoice = 79;
        }
        speech.currentVoice = -1;
    }
    scenes.titlePhase = ScenePhase::FadeOut;
}

// The ending's comment at frame 180, by how the game was played.
int endingComment() {
    if (game.itemState[ItemId::NumberMemo] == ItemState::None) return 85;
    if (game.clickCount >= 3000u) return 84;
    if (game.clickCount < 1000u) return 86;
    if (game.itemState[ItemId::Banknote] == ItemState::Held) return 81;
    return 82;
}

}  // namespace

ClickEdge clickEdge() {
    const bool before = (shell.prevButtons & 1) != 0;
    const bool now = (shell.curButtons & 1) != 0;
    if (before) return now ? ClickEdge::HeldDown : ClickEdge::Released;
    return now ? ClickEdge::Pressed : ClickEdge::Idle;
}

void updateTitleScene() {
    switch (scenes.titlePhase) {
        case ScenePhase::FadeIn:
            if (scenes.titleCounter == 0) requestVoice(78);
            fadeIn(scenes.titlePhase, scenes.titleCounter, Overlay::Black);
            break;
        case ScenePhase::FadeOut:
            if (fadeOut(scenes.titleCounter, Overlay::Black)) {
                scenes.scene = Scene::Play;
                resetGameState();
                beginChosenGame();  // autosave: the saved record when continuing
                scenes.titleCounter = 0;
            }
            break;
        case ScenePhase::Active:
            if (pressed()) {
                chooseOnTitle(shell.mouseX, shell.mouseY);  // autosave: continue or start over
                acceptTitleClick();
            }
            break;
    }
}

void updatePlayScene() {
    switch (scenes.playPhase) {
        case ScenePhase::FadeIn:
            fadeIn(scenes.playPhase, scenes.playCounter, Overlay::Black);
            break;
        case ScenePhase::FadeOut:
            if (fadeOut(scenes.playCounter, Overlay::White)) {
                scenes.scene = Scene::Ending;
                deleteSaveAtEnding();  // autosave: a finished game is not continued
                scenes.endingCounter = 0;
                scenes.endingPhase = ScenePhase::FadeIn;
                scenes.playCounter = 0;
            }
            break;
        case ScenePhase::Active:
            dispatchClick();
            saveAfterClick();  // autosave: writes the record when the click changed it
            break;
    }
}

void updateEndingScene() {
    switch (scenes.endingPhase) {
        case ScenePhase::FadeIn:
            fadeIn(scenes.endingPhase, scenes.endingCounter, Overlay::White);
            break;
        case ScenePhase::FadeOut:
            if (fadeOut(scenes.endingCounter, Overlay::Black)) {
                scenes.scene = Scene::Title;
                scenes.titleCounter = 0;
                scenes.titlePhase = ScenePhase::FadeIn;
                scenes.endingCounter = 0;
            }
            break;
        case ScenePhase::Active: {
            // 1200 frames of result, with three timed remarks; only then does
            // a press lead back to the title.
            if (scenes.endingCounter >= 1200) {
                if (pressed()) {
                    scenes.endingCounter = 0;
                    scenes.endingPhase = ScenePhase::FadeOut;
                }
                break;
            }
            const std::int32_t n = ++scenes.endingCounter;
            if (n == 30) requestVoice(80);
            if (n == 180) requestVoice(endingComment());
            if (n == 540) requestVoice(83);
            break;
        }
    }
}

void drawEndingScene() {
    clearScreen();
    drawImage(0, 0, assets.endingImage, 0);
    // The count is unsigned: printed as such, a count past 2^31 stays positive.
    for (const TextCopy& c : outlinedTextCopies)
        drawFormattedText(600 + c.dx, 580 + c.dy, c.colour, "クリック回数 : %u回", game.clickCount);
    drawFadeOverlays();
    flipScreen();
}

void drawFadeOverlays() {
    if (scenes.blackAlpha != 0) {
        setBlend(1, scenes.blackAlpha);
        drawRect(0, 0, 800, 600, 0x000000, 1);
    }
    if (scenes.whiteAlpha != 0) {
        setBlend(1, scenes.whiteAlpha);
        drawRect(0, 0, 800, 600, 0xFFFFFF, 1);
    }
    setBlend(0, 0);
}
