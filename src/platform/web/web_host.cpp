// The web host: the page's canvas shows the frames, the browser's clock, and
// the frame loop on the browser's animation frames. Each new frame goes to
// the page (index.html's Module.showFrame), which letterboxes it at the
// screen's pixel density. Input is in web_input.cpp, the mixer in
// web_mixer.cpp.
#include "platform/web/web_host.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/driver.h"
#include "platform/pass_pacing.h"
#include "platform/platform_state.h"
#include "platform/web/browser.h"

namespace {

std::vector<std::uint32_t> canvasPixels;  // the presented frame as RGBA bytes

// Hands a frame of RGBA bytes to the page (tools/web/site/page.js).
// clang-format off
EM_JS(void, showFrame, (const void* pixels), {
    if (Module.showFrame) Module.showFrame(pixels);
});
// clang-format on

int (*browserPass)() = nullptr;
PassPacing pacing;

void animationFrame() {
    if (!passDue(pacing, emscripten_get_now())) return;
    if (browserPass && browserPass() == -1) emscripten_cancel_main_loop();
}

}  // namespace

bool hostOpen() {
    canvasPixels.assign(static_cast<std::size_t>(platform.width) * platform.height, 0);
    emscripten_set_window_title(platform.title.c_str());
    startInput();
    return true;
}

void hostClose() {
    stopInput();
    canvasPixels.clear();
}

void hostTitleChanged() { emscripten_set_window_title(platform.title.c_str()); }

void hostDesktopChanged() {
    // The page has no window of its own to resize or make fullscreen: the
    // canvas follows the browser's window, and the browser's own fullscreen
    // works as it does for any page.
}

void hostShowError(const char*, const char*) {
    // The page shows nothing of its own before the game starts; the web
    // entry never asks (its data comes with the page).
}

bool hostPump() {
    // The page's events arrive through web_input.cpp's callbacks between
    // passes, and a page is never closed from inside.
    return false;
}

std::int64_t hostClockMs() { return static_cast<std::int64_t>(emscripten_get_now()); }

void hostSleepMs(int) {
    // A page must not block; the frame loop waits for the next animation
    // frame instead (runInBrowser), so the browser build never sleeps.
}

void hostSleepUntilNextPass(int) {
    // The browser paces the passes itself (pass_pacing.h): never called.
}

void hostWhileLoading() {
    // The page keeps showing the loading line while the data loads; the
    // browser redraws the canvas by itself.
}

void hostPresent() {
    if (!platform.presented || canvasPixels.empty()) return;
    SDL_ConvertPixels(platform.width, platform.height, SDL_PIXELFORMAT_ARGB8888,
                      platform.presented->pixels, platform.presented->pitch,
                      SDL_PIXELFORMAT_ABGR8888, canvasPixels.data(), platform.width * 4);
    showFrame(canvasPixels.data());
}

void runInBrowser(int (*pass)()) {
    browserPass = pass;
    pacing = {};
    emscripten_set_main_loop(animationFrame, 0, 0);
}
