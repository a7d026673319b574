// The headless host: no window, no sound device. Frames stay in memory for
// the tools to read, the clock is virtual and moves only when the frame loop
// sleeps, the mouse is whatever the tool scripted, and the tool's
// between-passes step stands in for the window's messages.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
// The files the tool holds back, as if on their way, and what came of it.
std::set<std::string> held;
bool arriveWhenNeeded = false;
std::vector<std::string> needed;
bool waitingShown = false;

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

bool hostFileOnItsWay(const char* path) { return held.contains(path); }

std::int64_t hostSoundOnItsWayMs(const char*) { return HeldSoundMs; }

void hostFileNeeded(const char* path) {
    if (std::find(needed.begin(), needed.end(), path) == needed.end()) needed.emplace_back(path);
    if (arriveWhenNeeded) held.erase(path);
}

void hostWaitingChanged(bool waiting) { waitingShown = waiting; }

// No decoder of its own: the game decodes every picture.
int hostDecodeStart(const std::uint8_t*, std::size_t) { return -1; }

int hostDecodeState(int, int*, int*) { return -1; }

bool hostDecodeRows(int, int, int, std::uint8_t*) { return false; }

void hostDecodeEnd(int) {
    // Nothing was started.
}

void holdHeadlessFiles(const std::vector<std::string>& paths, bool arrive) {
    held = {paths.begin(), paths.end()};
    arriveWhenNeeded = arrive;
    needed.clear();
    waitingShown = false;
}

void arriveHeadlessFile(const std::string& path) { held.erase(path); }

const std::vector<std::string>& headlessNeededFiles() { return needed; }

bool headlessWaitingShown() { return waitingShown; }

std::int64_t headlessClockMs() { return virtualMs; }
