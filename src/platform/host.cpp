// Start-up, the message pump, the clock and the mouse: the game's calls,
// answered by whichever host driver is linked (driver.h).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

PlatformState platform;

namespace {

constexpr std::int64_t ClockMask = 0x7FFFFFFF;  // the game's clock counts 31 bits

SDL_Surface* newFrameSurface() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, platform.width, platform.height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_FillRect(surface, nullptr, 0xFF000000);
    return surface;
}

// The start-up's steps, in order; initPlatformStep runs the next one.
enum class StartStep { Open, BackBuffer, Presented, Libraries, FontFile, Fonts, FirstFrame, Done };
StartStep nextStep = StartStep::Open;

}  // namespace

void disableLogFile() {
    // Nothing to do: this platform never writes a log file.
}

void setWindowed(bool) {
    // The window host always opens a window, never the full screen.
}

void setGraphicsMode(int width, int height, int, int) {
    if (platform.started || width <= 0 || height <= 0) return;
    platform.width = width;
    platform.height = height;
}

void setWindowTitle(const char* title) {
    platform.title = title ? title : "";
    if (platform.started) hostTitleChanged();
}

int initPlatformStep() {
    switch (nextStep) {
        case StartStep::Open:
            if (platform.started) return 0;
            if (!hostOpen()) return -1;
            break;
        // Each frame surface in a step of its own: the first writes to
        // fresh memory are most of what they cost.
        case StartStep::BackBuffer:
            platform.backBuffer = newFrameSurface();
            break;
        case StartStep::Presented:
            platform.presented = newFrameSurface();
            break;
        case StartStep::Libraries:
            if (!platform.backBuffer || !platform.presented || TTF_Init() != 0) {
                nextStep = StartStep::Open;
                hostClose();
                return -1;
            }
            IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
            platform.started = true;
            platform.closed = false;
            platform.blendAlpha = 255;
            platform.pictureOnItsWay = platform.frameHeld = false;
            startSounds();
            break;
        case StartStep::FontFile:
            readDefaultFontFile();
            break;
        case StartStep::Fonts:
            startFonts();
            break;
        case StartStep::FirstFrame:
            hostPresent();  // black until the first frame
            break;
        case StartStep::Done:
            return 0;
    }
    nextStep = static_cast<StartStep>(static_cast<int>(nextStep) + 1);
    return nextStep == StartStep::Done ? 0 : 1;
}

int initPlatform() {
    int step = 1;
    while (step == 1) step = initPlatformStep();
    return step;
}

void setRunInBackground(bool) {
    // The game never pauses while its window is inactive, and the window
    // stays up when it loses focus (set at start-up by the window host).
}

void setDrawToBackBuffer() {
    // Always so: every drawing goes to the back buffer, flipScreen shows it.
}

void shutdownPlatform() {
    if (!platform.started) return;
    releaseSounds();
    releaseFonts();
    releaseImages();
    TTF_Quit();
    IMG_Quit();
    SDL_FreeSurface(platform.backBuffer);
    SDL_FreeSurface(platform.presented);
    platform.backBuffer = nullptr;
    platform.presented = nullptr;
    hostClose();
    platform.started = false;
    nextStep = StartStep::Open;
}

int pumpMessages() {
    if (platform.closed) return -1;
    if (hostPump()) platform.closed = true;
    return platform.closed ? -1 : 0;
}

int nowMs() {
    if (!platform.started) return -1;
    return static_cast<int>(hostClockMs() & ClockMask);
}

void sleepMs(int ms) { hostSleepMs(ms); }

void sleepUntilNextPass(int passMs) { hostSleepUntilNextPass(passMs); }

int mouseButtons() { return hostMouseButtons(); }

void mousePosition(int* x, int* y) {
    int px = 0;
    int py = 0;
    hostMousePosition(&px, &py);
    if (x) *x = px;
    if (y) *y = py;
}
