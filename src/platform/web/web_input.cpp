// The mouse and touch on the page's canvas, mapped to the game's logical
// pixels by the same letterbox arithmetic as the desktop window. A tap is a
// click of the left button at the touched point. The first click or tap also
// opens the sound device: browsers allow sound only after such a gesture.
// M mutes and unmutes, as on the desktop.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "platform/driver.h"
#include "platform/letterbox.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/web/web_host.h"

namespace {

constexpr const char* Canvas = "#screen";
constexpr double Away = -1e6;  // a pointer that is not over the page

double pointerX = Away;  // CSS pixels from the canvas's corner
double pointerY = Away;
int held = 0;                // game buttons held now
int pressedSinceSample = 0;  // presses since hostMouseButtons last asked

// DOM buttons (0 left, 1 middle, 2 right) in the game's order (left 1,
// right 2, middle 4).
int gameButton(unsigned short domButton) {
    switch (domButton) {
        case 0:
            return 1;
        case 1:
            return 4;
        case 2:
            return 2;
        default:
            return 0;
    }
}

void press(int buttons) {
    held |= buttons;
    pressedSinceSample |= buttons;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void*) {
    pointerX = event->targetX;
    pointerY = event->targetY;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            press(gameButton(event->button));
            openSoundDevice();
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            held &= ~gameButton(event->button);
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            pointerX = pointerY = Away;
            return EM_FALSE;
        default:
            return EM_FALSE;
    }
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        if (event->touches[i].isChanged) {
            pointerX = event->touches[i].targetX;
            pointerY = event->touches[i].targetY;
            break;
        }
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        press(1);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        held &= ~1;
        // The end of a tap is the gesture that may start sound.
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) openSoundDevice();
    }
    return EM_TRUE;  // no mouse events made up from the touch
}

// The canvas's size on the page, as the page last placed it (page.js keeps
// it in Module.screenSize): asked every pass, so no layout query.
// clang-format off
EM_JS(int, shownCanvasWidth, (), { return Module.screenSize ? Module.screenSize[0] : 0; });
EM_JS(int, shownCanvasHeight, (), { return Module.screenSize ? Module.screenSize[1] : 0; });
// clang-format on

// M alone (no Shift, Ctrl, Alt or Meta), not a held key's repeats.
EM_BOOL onKey(int, const EmscriptenKeyboardEvent* event, void*) {
    if (event->repeat || event->shiftKey || event->ctrlKey || event->altKey || event->metaKey)
        return EM_FALSE;
    if (std::strcmp(event->key, "m") != 0 && std::strcmp(event->key, "M") != 0) return EM_FALSE;
    setMuted(!isMuted());
    return EM_TRUE;
}

}  // namespace

void startInput() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_mousedown_callback(Canvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(Canvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseleave_callback(Canvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_touchstart_callback(Canvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(Canvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(Canvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(Canvas, nullptr, EM_TRUE, onTouch);
}

void stopInput() { emscripten_html5_remove_all_event_listeners(); }

int hostMouseButtons() {
    if (!platform.started) return 0;
    // A click quicker than a pass still shows as held in one sample.
    int buttons = held | pressedSinceSample;
    pressedSinceSample = 0;
    return buttons;
}

void hostMousePosition(int* x, int* y) {
    if (!platform.started) return;
    // The canvas's size on the page in whole CSS pixels is the desktop's
    // window; its own pixels, the game's 800 x 600, are the drawable.
    PixelSize window{shownCanvasWidth(), shownCanvasHeight()};
    PixelSize drawable{platform.width, platform.height};
    PixelPoint point{static_cast<int>(pointerX), static_cast<int>(pointerY)};
    if (pointerX < 0) point.x -= 1;
    if (pointerY < 0) point.y -= 1;
    PixelPoint logical =
        windowToLogical(window, drawable, {platform.width, platform.height}, point);
    *x = logical.x;
    *y = logical.y;
}

void hostPointerShapeChanged(PointerShape) {
    // The page's arrow stays (shapes to come).
}

int hostPressTolerance() { return 0; }

void hostWaysChanged(int) {
    // The page's side buttons come later.
}
