// The game's files as the page brings them (tools/web/site/page.js): the
// page fetches each picture and sound on its own, the title's first and the
// rest while the game plays, in the order a player needs them, and writes
// each into the game's file system once it has arrived and passed its check.
// The game asks here whether a file is still on its way, asks for the one it
// needs now, and lets the page show that a frame waits for its picture.
#include <emscripten.h>

#include "platform/driver.h"

namespace {

// clang-format off
EM_JS(int, pageFileOnItsWay, (const char* path), {
    return Module.data && Module.data.onItsWay(UTF8ToString(path)) ? 1 : 0;
});

EM_JS(double, pageSoundMs, (const char* path), {
    return Module.data ? Module.data.soundMs(UTF8ToString(path)) : -1;
});

EM_JS(void, pageFileNeeded, (const char* path), {
    if (Module.data) Module.data.needed(UTF8ToString(path));
});

EM_JS(void, pageWaiting, (int on), {
    if (Module.showWaiting) Module.showWaiting(Boolean(on));
});
// clang-format on

}  // namespace

bool hostFileOnItsWay(const char* path) { return pageFileOnItsWay(path) != 0; }

std::int64_t hostSoundOnItsWayMs(const char* path) {
    return static_cast<std::int64_t>(pageSoundMs(path));
}

void hostFileNeeded(const char* path) { pageFileNeeded(path); }

void hostWaitingChanged(bool waiting) { pageWaiting(waiting ? 1 : 0); }
