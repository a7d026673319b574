// The mouse and touch on the page's canvas, mapped to the game's logical
// pixels by the same letterbox arithmetic as the desktop window. A tap (let
// go within half a second, the finger moved no more than 10 CSS pixels) is a
// click of the left button where the finger came down; a touch held half a
// second is the player's LongPress key and no click. The first click or the
// end of the first touch also opens the sound device: browsers allow sound
// only after such a gesture. The pointer's shape and the ways beside the
// picture go to the page (page.js). The keyboard is in web_keys.cpp.
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>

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
bool pressByTouch = false;   // the last press was a tap, not the mouse

// A touch held this long is a long press; one that moves farther is neither
// a tap nor a long press (a swipe or a slip).
constexpr double LongPressMs = 500;
constexpr double TapSlack = 10;  // CSS pixels
// How far a finger may miss an edge strip, in CSS pixels.
constexpr double FingerTolerance = 12;

// The touch under way: the first finger down while no other was.
struct Touch {
    bool active = false;
    bool spent = false;  // moved away, a second finger, or its long press told
    int id = 0;          // the browser's identifier of the finger
    double x = 0;        // where it came down, CSS pixels from the canvas's corner
    double y = 0;
    double startMs = 0;
    int timer = 0;  // the long press's timeout, 0 when none
};
Touch touch;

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
    // The release is heard on the whole window (a press may be let go off the
    // canvas), where its place is not the canvas's: the pointer stays where
    // the canvas last saw it (a tap on the page's buttons beside the picture
    // moves nothing).
    passesStirred();  // the next pass follows the pointer, not a still game's later one
    if (type != EMSCRIPTEN_EVENT_MOUSEUP) {
        pointerX = event->targetX;
        pointerY = event->targetY;
    }
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            press(gameButton(event->button));
            pressByTouch = false;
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

void stopLongPressTimer() {
    if (touch.timer) emscripten_clear_timeout(touch.timer);
    touch.timer = 0;
}

void longPress() {
    touch.spent = true;
    pointerX = touch.x;
    pointerY = touch.y;
    queuePlayerKey(PlayerKey::LongPress);
    passesStirred();
}

void longPressDue(void*) {
    touch.timer = 0;
    if (touch.active && !touch.spent) longPress();
}

void beginTouch(const EmscriptenTouchPoint& point, int fingers) {
    if (touch.active) {
        // A second finger: a pinch or a slip, neither tap nor long press.
        touch.spent = true;
        stopLongPressTimer();
        return;
    }
    touch = {};
    touch.active = true;
    touch.spent = fingers > 1;
    touch.id = point.identifier;
    touch.x = point.targetX;
    touch.y = point.targetY;
    touch.startMs = emscripten_get_now();
    if (!touch.spent) touch.timer = emscripten_set_timeout(longPressDue, LongPressMs, nullptr);
}

void moveTouch(const EmscriptenTouchPoint& point) {
    if (std::hypot(point.targetX - touch.x, point.targetY - touch.y) <= TapSlack) return;
    touch.spent = true;
    stopLongPressTimer();
}

void endTouch() {
    stopLongPressTimer();
    if (!touch.spent) {
        // A timer late on a busy page: held long enough is still a long press.
        if (emscripten_get_now() - touch.startMs >= LongPressMs) {
            longPress();
        } else {
            pointerX = touch.x;
            pointerY = touch.y;
            press(1);
            pressByTouch = true;
            held &= ~1;
        }
    }
    touch.active = false;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void*) {
    passesStirred();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            beginTouch(point, event->numTouches);
            continue;
        }
        if (!touch.active || point.identifier != touch.id) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            moveTouch(point);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
            moveTouch(point);
            endTouch();
        } else {
            touch.spent = true;
            endTouch();
        }
    }
    // The end of a touch is the gesture that may start sound.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) openSoundDevice();
    return EM_TRUE;  // no mouse events made up from the touch
}

// The canvas's size on the page, as the page last placed it (page.js keeps
// it in Module.screenSize): asked every pass, so no layout query.
// clang-format off
EM_JS(int, shownCanvasWidth, (), { return Module.screenSize ? Module.screenSize[0] : 0; });
EM_JS(int, shownCanvasHeight, (), { return Module.screenSize ? Module.screenSize[1] : 0; });

// The pointer's shape and the page's buttons beside the picture (page.js).
EM_JS(void, pagePointerShape, (int shape), {
    if (Module.pointerShape) Module.pointerShape(shape);
});
EM_JS(void, pageWays, (int mask), {
    if (Module.showWays) Module.showWays(mask);
});
// clang-format on

}  // namespace

void startInput() {
    touch = {};
    startKeys();
    emscripten_set_mousedown_callback(Canvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(Canvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseleave_callback(Canvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_touchstart_callback(Canvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(Canvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(Canvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(Canvas, nullptr, EM_TRUE, onTouch);
}

void stopInput() {
    emscripten_html5_remove_all_event_listeners();
    stopLongPressTimer();
    touch = {};
}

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

void hostPointerShapeChanged(PointerShape shape) { pagePointerShape(static_cast<int>(shape)); }

int hostPressTolerance() {
    if (!pressByTouch) return 0;
    // The finger's CSS pixels in the game's pixels, as the canvas is shown.
    const int shown = shownCanvasWidth();
    if (shown <= 0) return static_cast<int>(FingerTolerance);
    return static_cast<int>(std::lround(FingerTolerance * platform.width / shown));
}

void hostWaysChanged(int mask) { pageWays(mask); }
