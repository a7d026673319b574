// The player's input each pass (player_input.h).
#include "shell/player_input.h"

#include <deque>

#include "interactions/focus.h"
#include "interactions/targets.h"
#include "platform/platform.h"
#include "room/frame_input.h"
#include "room/navigation.h"
#include "shell/autosave.h"
#include "shell/scenes.h"

namespace {

// Where the real pointer was at the last pass: a move hides the focus ring.
int lastPointerX = -1, lastPointerY = -1;

// The mouse's changes made while the frame waited for a picture on its way,
// oldest first: shown to the game one a pass once the frame has shown.
struct HeldSample {
    int buttons, x, y, tolerance;
};
std::deque<HeldSample> heldSamples;

bool active(ScenePhase phase) { return phase == ScenePhase::Active; }

// True when a key was taken.
bool takeKey() {
    if (focus.pressPasses > 0) return false;  // the key before still presses
    const PlayerKey key = nextPlayerKey();
    if (key == PlayerKey::NoKey) return false;
    if (revealKey(key)) return true;
    switch (scenes.scene) {
        case Scene::Title:
            if (active(scenes.titlePhase)) titleKey(key, continueOffered());
            break;
        case Scene::Play:
            if (active(scenes.playPhase)) {
                playKey(key);
                saveAfterKey();  // autosave: a dial set by a key
            }
            break;
        case Scene::Ending:
            if (endingWaitsForClick()) endingKey(key);
            break;
    }
    return true;
}

// `keyTaken`: a key came in this pass; a move of the pointer in the same
// pass does not hide the ring the key has just shown.
void sampleMouse(bool keyTaken) {
    input.prevButtons = input.curButtons;
    if (focus.pressPasses > 0) {
        // A key presses in the mouse's place: down this pass, up the next;
        // the mouse's own presses wait in the platform meanwhile.
        input.curButtons = focus.pressPasses == 2 ? 1 : 0;
        input.mouseX = focus.pressAt.x;
        input.mouseY = focus.pressAt.y;
        input.tolerance = 0;
        return;
    }
    int x = 0, y = 0;
    if (!heldSamples.empty()) {
        const HeldSample held = heldSamples.front();
        heldSamples.pop_front();
        input.curButtons = held.buttons;
        x = held.x;
        y = held.y;
        input.tolerance = held.tolerance;
    } else {
        input.curButtons = mouseButtons();
        mousePosition(&x, &y);
        input.tolerance = pressTolerance();
    }
    input.mouseX = x;
    input.mouseY = y;
    if (x != lastPointerX || y != lastPointerY) {
        if ((lastPointerX != -1 || lastPointerY != -1) && !keyTaken) pointerMoved();
        lastPointerX = x;
        lastPointerY = y;
    }
}

PointerShape shapeOver(const Target& target) {
    if (!answers(target)) return PointerShape::Arrow;
    if (target.kind != TargetKind::Strip) return PointerShape::Hand;
    switch (target.index) {
        case StripUp:
            return PointerShape::WayUp;
        case StripDown:
            return PointerShape::WayDown;
        case StripLeft:
            return PointerShape::WayLeft;
        default:
            return PointerShape::WayRight;
    }
}

// The shape over the real pointer, as the scene will answer a press there.
PointerShape pointerShapeNow() {
    if (scenes.scene == Scene::Title)
        return active(scenes.titlePhase) ? PointerShape::Hand : PointerShape::Arrow;
    if (scenes.scene == Scene::Ending)
        return endingWaitsForClick() ? PointerShape::Hand : PointerShape::Arrow;
    if (!active(scenes.playPhase) || lastPointerX < 0 || lastPointerY < 0)
        return PointerShape::Arrow;
    return shapeOver(targetAt(lastPointerX, lastPointerY));
}

int waysNow() {
    if (scenes.scene != Scene::Play || !active(scenes.playPhase) ||
        game.closeUpItem != ItemId::NoItem)
        return 0;
    const Neighbours n = neighboursOf(game.currentView);
    return (n.left != NoStrip ? 1 : 0) | (n.right != NoStrip ? 2 : 0) | (n.down != NoStrip ? 4 : 0);
}

}  // namespace

void takePlayerInput() {
    const bool keyTaken = takeKey();
    sampleMouse(keyTaken);
}

void holdPlayerInput() {
    input.prevButtons = input.curButtons;
    // Every press and release is kept, with where it was made.
    const int buttons = mouseButtons();
    const int last = heldSamples.empty() ? input.curButtons : heldSamples.back().buttons;
    if (buttons == last) return;
    int x = 0, y = 0;
    mousePosition(&x, &y);
    heldSamples.push_back({buttons, x, y, pressTolerance()});
}

void showAnswers() {
    setPointerShape(pointerShapeNow());
    showWays(waysNow());
    ageFocus(scenes.scene == Scene::Play);
}

void resetPlayerInput() {
    resetFocus();
    heldSamples.clear();
    lastPointerX = lastPointerY = -1;
}
