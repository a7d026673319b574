// Start-up, the message pump, the clock and the mouse, for both hosts.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>
#include <thread>

#include "platform/host_state.h"
#include "platform/letterbox.h"
#include "platform/platform.h"

Host host;

namespace {

constexpr std::int64_t ClockMask = 0x7FFFFFFF;  // the game's clock counts 31 bits

SDL_Surface* newFrameSurface() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, host.width, host.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_FillRect(surface, nullptr, 0xFF000000);
    return surface;
}

// The window, its renderer and the texture each frame is uploaded to.
bool openWindow() {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that activates also counts
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back to drawing nowhere; a game that runs
    // unseen and cannot be closed is no start, unless that was asked for.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool invisible = driver == "offscreen" || driver == "dummy";
    if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) return false;
    host.window =
        SDL_CreateWindow(host.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         host.width, host.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!host.window) return false;
    host.renderer = SDL_CreateRenderer(host.window, -1, 0);
    if (!host.renderer) host.renderer = SDL_CreateRenderer(host.window, -1, SDL_RENDERER_SOFTWARE);
    if (!host.renderer) return false;
    host.texture = SDL_CreateTexture(host.renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, host.width, host.height);
    return host.texture != nullptr;
}

void closeWindow() {
    if (host.texture) SDL_DestroyTexture(host.texture);
    if (host.renderer) SDL_DestroyRenderer(host.renderer);
    if (host.window) SDL_DestroyWindow(host.window);
    host.texture = nullptr;
    host.renderer = nullptr;
    host.window = nullptr;
}

// SDL's button mask (left 1, middle 2, right 4) in the game's order
// (left 1, right 2, middle 4).
int gameButtons(Uint32 sdlMask) {
    int buttons = 0;
    if (sdlMask & SDL_BUTTON_LMASK) buttons |= 1;
    if (sdlMask & SDL_BUTTON_RMASK) buttons |= 2;
    if (sdlMask & SDL_BUTTON_MMASK) buttons |= 4;
    return buttons;
}

}  // namespace

std::int64_t soundClockMs() {
    return host.headless ? host.virtualMs : static_cast<std::int64_t>(SDL_GetTicks64());
}

void disableLogFile() {
    // Nothing to do: this platform never writes a log file.
}

void setWindowed(bool) {
    // The window host always opens a window, never the full screen.
}

void setGraphicsMode(int width, int height, int, int) {
    if (host.started || width <= 0 || height <= 0) return;
    host.width = width;
    host.height = height;
}

void setWindowTitle(const char* title) {
    host.title = title ? title : "";
    if (host.window) SDL_SetWindowTitle(host.window, host.title.c_str());
}

int initPlatform() {
    if (host.started) return 0;
    if (!host.headless && !openWindow()) {
        closeWindow();
        SDL_Quit();
        return -1;
    }
    host.backBuffer = newFrameSurface();
    host.presented = newFrameSurface();
    if (!host.backBuffer || !host.presented || TTF_Init() != 0) {
        closeWindow();
        SDL_Quit();
        return -1;
    }
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    host.started = true;
    host.closed = false;
    host.blendAlpha = 255;
    host.virtualMs = 0;
    startSounds();
    startFonts();
    if (!host.headless) presentWindow();  // black until the first frame
    return 0;
}

void setRunInBackground(bool) {
    // SDL never pauses the loop while the window is inactive, and the window
    // stays up when it loses focus (set at start-up).
}

void setDrawToBackBuffer() {
    // Always so: every drawing goes to the back buffer, flipScreen shows it.
}

void shutdownPlatform() {
    if (!host.started) return;
    releaseSounds();
    releaseFonts();
    releaseImages();
    TTF_Quit();
    IMG_Quit();
    SDL_FreeSurface(host.backBuffer);
    SDL_FreeSurface(host.presented);
    host.backBuffer = nullptr;
    host.presented = nullptr;
    closeWindow();
    if (!host.headless) SDL_Quit();
    host.started = false;
}

int pumpMessages() {
    if (host.closed) return -1;
    if (host.headless) {
        if (host.betweenPasses && host.betweenPasses() == -1) host.closed = true;
        return host.closed ? -1 : 0;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                host.closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) host.closed = true;
                // A resized or uncovered window shows the last frame again
                // at once, not only at the next flip.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    presentWindow();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                host.pressedSinceSample |= gameButtons(SDL_BUTTON(event.button.button));
                break;
            default:
                break;
        }
    }
    return host.closed ? -1 : 0;
}

int nowMs() {
    if (!host.started) return -1;
    return static_cast<int>(soundClockMs() & ClockMask);
}

void sleepMs(int ms) {
    if (host.headless) {
        host.virtualMs += std::max(ms, 1);
    } else if (ms <= 0) {
        std::this_thread::yield();
    } else {
        SDL_Delay(static_cast<Uint32>(ms));
    }
}

int mouseButtons() {
    if (host.headless) return host.scriptedButtons;
    if (!host.started) return 0;
    // A click quicker than a pass (pressed and released between two samples)
    // still shows as held in one sample, so that the game sees its press.
    int buttons = gameButtons(SDL_GetMouseState(nullptr, nullptr)) | host.pressedSinceSample;
    host.pressedSinceSample = 0;
    return buttons;
}

void mousePosition(int* x, int* y) {
    int px = 0;
    int py = 0;
    if (host.headless) {
        px = host.scriptedX;
        py = host.scriptedY;
    } else if (host.started) {
        PixelPoint point{};
        if (SDL_GetMouseFocus() == host.window) {
            SDL_GetMouseState(&point.x, &point.y);
        } else {
            // The pointer is elsewhere on the desktop: measured from the
            // window's corner, so it lands outside the game's area.
            int wx = 0;
            int wy = 0;
            SDL_GetGlobalMouseState(&point.x, &point.y);
            SDL_GetWindowPosition(host.window, &wx, &wy);
            point.x -= wx;
            point.y -= wy;
        }
        PixelSize window{};
        PixelSize drawable{};
        SDL_GetWindowSize(host.window, &window.w, &window.h);
        SDL_GetRendererOutputSize(host.renderer, &drawable.w, &drawable.h);
        PixelPoint logical = windowToLogical(window, drawable, {host.width, host.height}, point);
        px = logical.x;
        py = logical.y;
    }
    if (x) *x = px;
    if (y) *y = py;
}
