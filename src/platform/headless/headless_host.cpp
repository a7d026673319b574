// The headless host: no window, no sound device. Frames stay in memory for
// the tools to read, the clock is virtual and moves only when the frame loop
// sleeps, the mouse is whatever the tool scripted, and the tool's
// between-passes step stands in for the window's messages.
#include <algorithm>
#include <utility>

#include "platform/driver.h"
#include "platform/headless.h"

namespace {

BetweenPasses betweenPasses;
std::int64_t virtualMs = 0;
int scriptedX = 0;
int scriptedY = 0;
int scriptedButtons = 0;
int scriptedTolerance = 0;
int shownWays = 0;

}  // namespace

bool hostOpen() {
    virtualMs = 0;
    clearPlayerKeys();
    return true;
}

void hostClose() { clearPlayerKeys(); }

void hostWhileLoading() {
    // Nothing shows meanwhile.
}

void hostTitleChanged() {
    // No title bar.
}

bool hostPump() { return betweenPasses && betweenPasses() == -1; }

std::int64_t hostClockMs() { return virtualMs; }

void hostSleepMs(int ms) { virtualMs += std::max(ms, 1); }

void hostSleepUntilNextPass(int passMs) { virtualMs += std::max(passMs, 0); }

int hostMouseButtons() { return scriptedButtons; }

void hostMousePosition(int* x, int* y) {
    *x = scriptedX;
    *y = scriptedY;
}

void hostPresent() {
    // The presented frame is what the tools read; nothing else shows it.
}

void hostDesktopChanged() {
    // No window: the choices are only kept.
}

void hostShowError(const char*, const char*) {
    // No display: the tool's own output says what went wrong.
}

void hostPointerShapeChanged(PointerShape) {
    // No pointer: pointerShape() answers what the game set.
}

int hostPressTolerance() { return scriptedTolerance; }

void hostWaysChanged(int mask) { shownWays = mask; }

const Mixer& hostOpenMixer() { return virtualMixer; }

void selectHeadlessHost(BetweenPasses step) { betweenPasses = std::move(step); }

void setHeadlessMouse(int x, int y, int buttons) {
    scriptedX = x;
    scriptedY = y;
    scriptedButtons = buttons;
}

void setHeadlessTouch(int tolerance) { scriptedTolerance = tolerance; }

void pressHeadlessKey(PlayerKey key) { queuePlayerKey(key); }

int headlessWays() { return shownWays; }

std::int64_t headlessClockMs() { return virtualMs; }
