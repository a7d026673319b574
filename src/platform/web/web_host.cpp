// The web host: the page's canvas shows the frames, the browser's clock, and
// the frame loop on the browser's timers. Each new frame goes to the page
// (page.js's Module.showFrame), which puts it into a canvas of the game's
// own size; the browser scales that canvas to the window, so a frame costs
// the same at any window size or pixel density. A pass that changes nothing
// presents nothing, and the page then asks the browser for no frame at all.
// Input is in web_input.cpp, the mixer in web_mixer.cpp.
#include "platform/web/web_host.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/driver.h"
#include "platform/pass_pacing.h"
#include "platform/platform_state.h"
#include "platform/web/browser.h"

namespace {

// The presented frame as RGBA bytes. Made without filling it (a vector's
// zeros cost a phone's start several milliseconds): hostPresent writes every
// pixel before the page sees it.
std::unique_ptr<std::uint32_t[]> canvasPixels;

// Hands a frame of RGBA bytes to the page (tools/web/site/page.js).
// clang-format off
EM_JS(void, showFrame, (const void* pixels), {
    if (Module.showFrame) Module.showFrame(pixels);
});

EM_JS(void, pageLoadFailed, (const char* what), {
    if (Module.loadFailed) Module.loadFailed(UTF8ToString(what));
});

// The reader's first language: navigator.languages in their order of
// preference, navigator.language where the list is missing.
EM_JS(void, firstNavigatorLanguage, (char* out, int size), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                 : [navigator.language || ""];
    stringToUTF8(String(list[0] || ""), out, size);
});
// clang-format on

int (*browserPass)(bool drawn) = nullptr;
PassPacing pacing;
int passTimerId = 0;    // the timer of the next wake-up; 0 while the passes run
bool hurried = false;   // the last call asked to be called again at once
bool starting = false;  // the last call said the start waits

void passTimer(void*);

// Browsers cut the delay to whole milliseconds: rounded up, the timer fires
// when the pass is due rather than just before.
void setPassTimer(double atMs) {
    const double wait = std::ceil(atMs - emscripten_get_now());
    passTimerId = emscripten_set_timeout(passTimer, wait > 0 ? wait : 0, nullptr);
}

// One timer per wake-up, set for when the next pass is due. Animation frames
// would wake the page at the display's rate even while nothing moves; a timer
// wakes it only for the game's own passes, and a game standing still only
// every third pass (pass_pacing.h). A wake-up that owes several passes (a
// phone too slow for one every 17 ms, a still game) runs them all and draws
// the last.
void passTimer(void*) {
    passTimerId = 0;
    // The start's steps follow each other a task apart, not a pass apart;
    // the game's passes count from the wake-up after the last of them.
    if (hurried) pacing = {};
    hurried = false;
    const int due = passesDue(pacing, emscripten_get_now());
    for (int pass = 1; pass <= due && browserPass; ++pass) {
        const int answer = browserPass(pass == due);
        if (answer == -1) return;
        hurried = hurried || answer == 1;
        starting = answer == 2;
    }
    if (hurried) {
        passTimerId = emscripten_set_timeout(passTimer, 0, nullptr);
        return;
    }
    // While the start waits, and while a frame waits for its picture, each
    // pass is woken for: neither should wait longer than it must.
    if (starting || platform.frameHeld) gameStirred(pacing);
    setPassTimer(nextWakeUpMs(pacing));
}

}  // namespace

bool hostOpen() {
    canvasPixels.reset(
        new std::uint32_t[static_cast<std::size_t>(platform.width) * platform.height]);
    emscripten_set_window_title(platform.title.c_str());
    clearPlayerKeys();
    startInput();
    return true;
}

void hostClose() {
    stopInput();
    clearPlayerKeys();
    canvasPixels.reset();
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
    // A page must not block; the frame loop waits for the next pass's timer
    // instead (runInBrowser), so the browser build never sleeps.
}

void hostSleepUntilNextPass(int) {
    // The browser paces the passes itself (pass_pacing.h): never called.
}

void hostWhileLoading() {
    // The page keeps showing the loading line while the data loads; the
    // browser redraws the canvas by itself.
}

void hostPresent() {
    if (!platform.presented || !canvasPixels) return;
    passesStirred();
    // The frame's ARGB words as the canvas's R, G, B, A bytes (ABGR words):
    // red and blue change places. A plain loop, several times quicker than
    // SDL's general conversion, on every frame a fade draws.
    const SDL_Surface* frame = platform.presented;
    std::uint32_t* to = canvasPixels.get();
    for (int y = 0; y < platform.height; ++y) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * frame->pitch);
        for (int x = 0; x < platform.width; ++x) {
            const std::uint32_t p = from[x];
            *to++ = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
    showFrame(canvasPixels.get());
}

void reportLoadFailure(const char* what) { pageLoadFailed(what); }

std::string browserLanguage() {
    char tag[64] = "";
    firstNavigatorLanguage(tag, sizeof tag);
    return tag;
}

void runInBrowser(int (*pass)(bool drawn)) {
    browserPass = pass;
    pacing = {};
    hurried = false;
    starting = false;
    setPassTimer(0);
}

void passesStirred() {
    if (!gameStirred(pacing) || !passTimerId) return;
    emscripten_clear_timeout(passTimerId);
    setPassTimer(pacing.wakeUpMs);
}
