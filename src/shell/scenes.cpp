// The three scenes as one table of fades, the title's click and the ending's
// timeline.
#include "shell/scenes.h"

#include <algorithm>
#include <array>

#include "interactions/dispatch.h"
#include "interactions/hints.h"
#include "platform/platform.h"
#include "presentation/areas.h"
#include "presentation/click_mark.h"
#include "presentation/outlined_text.h"
#include "presentation/speech.h"
#include "room/frame_input.h"
#include "room/game_state.h"
#include "room/layout.h"
#include "shell/assets.h"
#include "shell/autosave.h"
#include "shell/screen_texts.h"
#include "shell/title_choices.h"

SceneState scenes;

namespace {

constexpr std::int32_t FadeInLength = 64;
constexpr std::int32_t FadeOutLength = 63;
constexpr std::int32_t AlphaStep = 4;

enum class Overlay { Black, White };

// Each scene's phase and counter, the overlay it fades in from and out to,
// and the scene that follows it.
struct SceneFades {
    ScenePhase SceneState::*phase;
    std::int32_t SceneState::*counter;
    Overlay in, out;
    Scene next;
};

constexpr auto sceneFades = std::to_array<SceneFades>({
    /* Title  */ {&SceneState::titlePhase, &SceneState::titleCounter, Overlay::Black,
                  Overlay::Black, Scene::Play},
    /* Play   */
    {&SceneState::playPhase, &SceneState::playCounter, Overlay::Black, Overlay::White,
     Scene::Ending},
    /* Ending */
    {&SceneState::endingPhase, &SceneState::endingCounter, Overlay::White, Overlay::Black,
     Scene::Title},
});
static_assert(sceneFades.size() == 3);

const SceneFades& fadesOf(Scene scene) { return sceneFades[static_cast<std::size_t>(scene)]; }

// The ending: 1200 frames of result with three timed remarks; only then does
// a press lead back to the title. The comment depends on how the game was
// played.
constexpr std::int32_t EndingLength = 1200;
constexpr int PlayStyleComment = -1;
struct Cue {
    std::int32_t frame;
    int voice;
};
constexpr auto endingTimeline = std::to_array<Cue>({
    {30, voice::Congratulations},
    {180, PlayStyleComment},
    {540, voice::ThanksForPlaying},
});

int playStyleComment() {
    if (game.itemState[ItemId::NumberMemo] == ItemState::None) return voice::WithoutTheMemo;
    if (game.clickCount >= 3000u) return voice::ManyClicks;
    if (game.clickCount < 1000u) return voice::FewClicks;
    if (game.itemState[ItemId::Banknote] == ItemState::Held) return voice::KeptTheMoney;
    return voice::GoodPace;
}

void setOverlay(Overlay overlay, std::int32_t alpha) {
    scenes.blackAlpha = overlay == Overlay::Black ? alpha : 0;
    scenes.whiteAlpha = overlay == Overlay::White ? alpha : 0;
}

// The pass number of a fade, 1 to `length`: the counter counts the passes
// already made. A counter outside 0..length-1 (only the replay tool writes
// one) is taken as the nearest end of the fade, so the arithmetic cannot
// overflow and the alpha stays within 4..252.
std::int32_t nextFadePass(std::int32_t counter, std::int32_t length) {
    return std::clamp(counter, 0, length - 1) + 1;
}

// One pass of a fade-in: the overlay thins out over 64 passes, and in the
// last one the scene becomes active with both overlays gone.
void fadeIn(ScenePhase& phase, std::int32_t& counter, Overlay overlay) {
    const std::int32_t n = nextFadePass(counter, FadeInLength);
    counter = n;
    if (n < FadeInLength) {
        setOverlay(overlay, (FadeInLength - n) * AlphaStep);
        return;
    }
    phase = ScenePhase::Active;
    setOverlay(overlay, 0);
    counter = 0;
}

// One pass of a fade-out; true in the pass in which the scene must switch.
// The switching pass is still drawn as the old scene at alpha 252.
bool fadeOut(std::int32_t& counter, Overlay overlay) {
    const std::int32_t n = nextFadePass(counter, FadeOutLength);
    counter = n;
    setOverlay(overlay, n * AlphaStep);
    return n >= FadeOutLength;
}

// The next scene begins with its fade-in; the play scene with a new game.
void enter(Scene scene) {
    scenes.scene = scene;
    if (scene == Scene::Play) {
        resetGameState();
        resetClickMark();
        beginChosenGame();  // autosave: the saved record when continuing
        resetHints();       // hints: no sign, and three minutes from now
    }
    if (scene == Scene::Ending) deleteSaveAtEnding();  // autosave: a finished game is not continued
    scenes.*fadesOf(scene).phase = ScenePhase::FadeIn;
    scenes.*fadesOf(scene).counter = 0;
}

bool pressed() { return clickEdge() == ClickEdge::Pressed; }

void titleActive() {
    // The title click cuts a still playing greeting short and answers it.
    if (!pressed()) return;
    chooseOnTitle(input.mouseX, input.mouseY);  // autosave: continue or start over
    interruptVoice(voice::LetsGo);
    scenes.titlePhase = ScenePhase::FadeOut;
}

void playActive() {
    if (dispatchClick() == Outcome::Leave) startEnding();
    updateHints();     // hints: progress hides the sign, standing still shows it
    saveAfterClick();  // autosave: writes the record when the click changed it
}

void endingActive() {
    if (scenes.endingCounter >= EndingLength) {
        if (pressed()) {
            scenes.endingCounter = 0;
            scenes.endingPhase = ScenePhase::FadeOut;
        }
        return;
    }
    // A counter below 0 (only the replay tool writes one) starts the timeline.
    const std::int32_t n = std::max(scenes.endingCounter, 0) + 1;
    scenes.endingCounter = n;
    for (const Cue& cue : endingTimeline)
        if (n == cue.frame)
            requestVoice(cue.voice == PlayStyleComment ? playStyleComment() : cue.voice);
}

}  // namespace

void resetScenes() {
    scenes.scene = Scene::Title;
    scenes.blackAlpha = 0;
    scenes.whiteAlpha = 0;
    scenes.titleCounter = 0;
    scenes.titlePhase = ScenePhase::FadeIn;
    scenes.endingCounter = 0;
    scenes.endingPhase = ScenePhase::FadeIn;
    startNewGame();
}

void startNewGame() {
    resetGameState();
    resetClickMark();
    resetHints();
    scenes.playPhase = ScenePhase::FadeIn;
    scenes.playCounter = 0;
}

void startEnding() {
    scenes.playPhase = ScenePhase::FadeOut;
    clearMessage();
    stopVoice();
}

void updateScene(Scene scene) {
    const SceneFades& fades = fadesOf(scene);
    ScenePhase& phase = scenes.*fades.phase;
    std::int32_t& counter = scenes.*fades.counter;
    switch (phase) {
        case ScenePhase::FadeIn:
            if (scene == Scene::Title && counter == 0) requestVoice(voice::Welcome);
            fadeIn(phase, counter, fades.in);
            break;
        case ScenePhase::FadeOut:
            if (fadeOut(counter, fades.out)) {
                enter(fades.next);
                counter = 0;
            }
            break;
        case ScenePhase::Active:
            if (scene == Scene::Title) titleActive();
            if (scene == Scene::Play) playActive();
            if (scene == Scene::Ending) endingActive();
            break;
    }
}

bool endingWaitsForClick() {
    return scenes.scene == Scene::Ending && scenes.endingPhase == ScenePhase::Active &&
           scenes.endingCounter >= EndingLength;
}

void drawEndingScene() {
    clearScreen();
    drawImage(layout::Screen.x1, layout::Screen.y1, assets.endingImage, 0);
    // The count is unsigned: printed as such, a count past 2^31 stays positive.
    for (const TextCopy& c : outlinedTextCopies)
        drawFormattedText(layout::ClickCountLine.x + c.dx, layout::ClickCountLine.y + c.dy,
                          c.colour, screen_text::ClickCount.shown().data(), game.clickCount);
    drawFadeOverlays();
    flipScreen();
}

void drawFadeOverlays() {
    if (scenes.blackAlpha != 0) {
        setBlend(1, scenes.blackAlpha);
        fillArea(layout::Screen, 0x000000);
    }
    if (scenes.whiteAlpha != 0) {
        setBlend(1, scenes.whiteAlpha);
        fillArea(layout::Screen, 0xFFFFFF);
    }
    setBlend(0, 0);
}
