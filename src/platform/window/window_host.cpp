// The window host: an SDL window showing the 800 x 600 frame letterboxed at
// any window size, SDL's clock, the real mouse, the keyboard, every game
// controller SDL knows, and fingers on a touch screen. Its mixer is in
// sdl_mixer.cpp.
#include <SDL.h>
#include <SDL_image.h>
#ifndef _WIN32
#include <X11/Xlib.h>  // the reason an X display cannot be opened
#endif
#include <time.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/button_queue.h"
#include "platform/driver.h"
#include "platform/letterbox.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/stick_push.h"
#include "platform/touch_press.h"
#include "platform/way_cursor.h"
#include "platform/window/legacy_title.h"
#include "platform/window_fit.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;  // each new frame is uploaded to it
ButtonQueue buttonQueue;         // the button reports not yet shown to the game
ButtonSample lastSample{};       // what mouseButtons answered last
TouchPress touch;                // the finger on a touch screen, if one is down
bool spaceHeld = false;          // Space went down as the player's key; its release is told

// Whether SDL was told to draw nowhere (tests, tools), where no message box
// should wait for a player.
bool invisibleDriverAsked() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::string_view driver = asked ? asked : "";
    return driver == "offscreen" || driver == "dummy";
}

void applyIcon() {
    if (platform.iconPath.empty()) return;
    SDL_Surface* icon = IMG_Load(platform.iconPath.c_str());
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// The benchmark's pass log (tools/benchmark.sh): with ESCAPE_PASS_LOG=FILE
// the host writes the wall-clock time of the first frame shown after loading
// ("first-frame NS", CLOCK_REALTIME) and the start of every pass ("pass NS",
// CLOCK_MONOTONIC) to FILE. Off unless asked for.
struct PassLog {
    std::FILE* file = nullptr;
    bool pumped = false;      // a pass has started: loading is over
    bool firstShown = false;  // the first frame after loading was logged
};
PassLog passLog;

constexpr std::int64_t NsPerSecond = 1000000000;
constexpr std::int64_t NsPerMs = 1000000;

std::int64_t clockNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * NsPerSecond + now.tv_nsec;
}

// When the running pass started on the monotonic clock (0 before the first
// pass): the frame loop's pacing counts from here.
std::int64_t passStartNs = 0;

void openPassLog() {
    const char* path = std::getenv("ESCAPE_PASS_LOG");
    if (path && *path) passLog.file = std::fopen(path, "w");
    // Line by line, so that a script can follow the passes as they run.
    if (passLog.file) std::setvbuf(passLog.file, nullptr, _IOLBF, 0);
}

void logPassStart() {
    if (passLog.file)
        std::fprintf(passLog.file, "pass %lld\n", static_cast<long long>(clockNs(CLOCK_MONOTONIC)));
}

void logPresent() {
    if (!passLog.file || !passLog.pumped || passLog.firstShown) return;
    passLog.firstShown = true;
    std::fprintf(passLog.file, "first-frame %lld\n",
                 static_cast<long long>(clockNs(CLOCK_REALTIME)));
}

bool invisibleDriver() {
    const char* current = SDL_GetCurrentVideoDriver();
    std::string_view driver = current ? current : "";
    return driver == "offscreen" || driver == "dummy";
}

// SDL tries the X11 driver first and takes the next that starts when X11
// does not: with a display named, falling back to drawing nowhere means
// that opening the X display failed. On a heavily loaded X server that has
// been seen to happen now and then while the server was running, so the X11
// driver is asked again a few times, waiting a little longer each time,
// before the start is given up with the reason the X library gives.
bool retryX11(const char* display) {
#ifdef _WIN32
    // Windows draws through its own driver; an X display is not its matter.
    SDL_SetError("no window could be opened (DISPLAY is %s)", display);
    return false;
#else
    SDL_VideoQuit();
    // Five more attempts, 1.5 s in all.
    constexpr int Attempts = 5;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        if (SDL_VideoInit("x11") == 0) {
            std::fprintf(stderr, "escape: the X display %s answered at attempt %d of %d\n", display,
                         attempt + 1, Attempts + 1);
            return true;
        }
        if (attempt < Attempts) SDL_Delay(100u << (attempt - 1));
    }
    // SDL says only that the driver is not available; Xlib says why it could
    // not connect (on stderr, for a server that refused) and errno tells the
    // rest.
    errno = 0;
    Display* x = XOpenDisplay(display);
    const int error = errno;
    if (x) {
        XCloseDisplay(x);
        SDL_SetError("the X display %s opens, but SDL's X11 video driver does not start on it",
                     display);
    } else {
        SDL_SetError("the X display %s cannot be opened after %d attempts (%s)", display,
                     Attempts + 1,
                     error ? std::strerror(error) : "the X server refused the connection");
    }
    return false;
#endif
}

// The display's usable area (without panels), or 0 x 0 when unknown.
PixelSize usableDisplayArea() {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0)
        return {0, 0};
    return {area.w, area.h};
}

// The window, its renderer and the texture.
bool openWindow() {
    // The class desktops match to the menu entry (StartupWMClass), the same
    // whatever the program file is called. Read by SDL_Init.
    if (!platform.windowClass.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", platform.windowClass.c_str(), 1);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", platform.windowClass.c_str(), 1);
    }
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that activates also counts
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back to drawing nowhere; a game that runs
    // unseen and cannot be closed is no start, unless that was asked for.
    if (invisibleDriver() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (x11 && *x11) {
            if (!retryX11(x11)) return false;
        } else {
            SDL_SetError("no display to show it on (%s)",
                         wayland && *wayland ? "the Wayland display does not answer"
                                             : "neither DISPLAY nor WAYLAND_DISPLAY is set");
            return false;
        }
    }
    PixelSize size{};
    windowSize(&size.w, &size.h);
    const PixelSize usable = usableDisplayArea();
    size = fitWindowToDisplay(size, usable);
    // The player's window size follows: a size larger than this display is
    // not kept.
    if (platform.windowWidth > 0 && platform.windowHeight > 0) {
        platform.windowWidth = size.w;
        platform.windowHeight = size.h;
    }
    const int width = size.w;
    const int height = size.h;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (platform.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(platform.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) return false;
    SDL_SetWindowMinimumSize(window, SmallestWindowSide, SmallestWindowSide);
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    // After the renderer: making it may have made the window anew.
    setLegacyTitle(window, platform.title.c_str());
    applyIcon();
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                platform.width, platform.height);
    return texture != nullptr;
}

void closeWindow() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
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

// The game's key for a key of the keyboard (NoKey for the others): the
// digits of the top row and of the keypad, Tab (with Shift: ShiftTab),
// Enter, the arrows, Backspace, Escape and Space.
PlayerKey playerKeyOf(SDL_Keycode sym, bool shift) {
    const auto digit = [](int n) {
        return static_cast<PlayerKey>(static_cast<int>(PlayerKey::Digit0) + n);
    };
    if (sym >= SDLK_0 && sym <= SDLK_9) return digit(sym - SDLK_0);
    // The keypad has its 0 after its 9.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return digit(1 + (sym - SDLK_KP_1));
    switch (sym) {
        case SDLK_KP_0:
            return PlayerKey::Digit0;
        case SDLK_TAB:
            return shift ? PlayerKey::ShiftTab : PlayerKey::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return PlayerKey::Enter;
        case SDLK_LEFT:
            return PlayerKey::Left;
        case SDLK_RIGHT:
            return PlayerKey::Right;
        case SDLK_UP:
            return PlayerKey::Up;
        case SDLK_DOWN:
            return PlayerKey::Down;
        case SDLK_BACKSPACE:
            return PlayerKey::Backspace;
        case SDLK_ESCAPE:
            return PlayerKey::Escape;
        case SDLK_SPACE:
            return PlayerKey::SpaceDown;
        default:
            return PlayerKey::NoKey;
    }
}

// The keyboard: F11 or Alt+Enter toggles fullscreen, Escape leaves it, M
// mutes and unmutes; the game's keys (playerKeyOf) are queued for it, never
// with Ctrl, Alt or the system key held (those belong to the desktop). A
// held key repeats only Tab, which walks the focus on through the things;
// a held arrow turns or steps back once, as a held button would.
void handleKey(const SDL_KeyboardEvent& key, bool pressed) {
    const SDL_Keycode sym = key.keysym.sym;
    if (!pressed) {
        // Space's release ends the reveal whatever is held by then.
        if (sym == SDLK_SPACE && spaceHeld) {
            spaceHeld = false;
            queuePlayerKey(PlayerKey::SpaceUp);
        }
        return;
    }
    const bool alt = key.keysym.mod & KMOD_ALT;
    const bool shift = key.keysym.mod & KMOD_SHIFT;
    const bool desktopModifier = key.keysym.mod & (KMOD_CTRL | KMOD_GUI);
    if (key.repeat) {
        if (sym == SDLK_TAB && !alt && !desktopModifier) queuePlayerKey(playerKeyOf(sym, shift));
        return;
    }
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
        setFullscreen(!platform.fullscreen);
    } else if (sym == SDLK_ESCAPE && platform.fullscreen) {
        setFullscreen(false);
    } else if (alt || desktopModifier) {
        // The desktop's shortcut, not the game's.
    } else if (sym == SDLK_m) {
        if (!shift) setMuted(!platform.muted);
    } else if (const PlayerKey game = playerKeyOf(sym, shift); game != PlayerKey::NoKey) {
        if (game == PlayerKey::SpaceDown) spaceHeld = true;
        queuePlayerKey(game);
    }
}

// --- Game controllers ---------------------------------------------------------

// Every game controller plugged in (SDL's game controller API: the pads it
// has a mapping for), with its left stick's state.
struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller;
    StickAxis across;  // the left stick, left and right
    StickAxis along;   // up and down
};
std::vector<Pad> pads;

Pad* padOf(SDL_JoystickID id) {
    for (Pad& pad : pads) {
        if (pad.id == id) return &pad;
    }
    return nullptr;
}

// Opens the controller at `deviceIndex` unless it is open already (SDL
// tells of the pads present at the start too).
void openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (padOf(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    pads.push_back({SDL_JoystickInstanceID(joystick), controller, {}, {}});
}

void closePad(SDL_JoystickID id) {
    for (auto it = pads.begin(); it != pads.end(); ++it) {
        if (it->id != id) continue;
        SDL_GameControllerClose(it->controller);
        pads.erase(it);
        return;
    }
}

// The controllers, when SDL can have them: a machine without any, or where
// they cannot be read, plays with the mouse and keyboard alone.
void openPads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) openPad(index);
}

void closePads() {
    for (Pad& pad : pads) SDL_GameControllerClose(pad.controller);
    pads.clear();
}

// The game's key for a controller's button (NoKey for the others).
PlayerKey padKeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PlayerKey::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PlayerKey::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PlayerKey::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PlayerKey::PadRight;
        case SDL_CONTROLLER_BUTTON_A:
            return PlayerKey::PadA;
        case SDL_CONTROLLER_BUTTON_B:
            return PlayerKey::PadB;
        case SDL_CONTROLLER_BUTTON_Y:
            return PlayerKey::PadY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PlayerKey::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PlayerKey::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_START:
            return PlayerKey::Enter;
        default:
            return PlayerKey::NoKey;
    }
}

// The left stick pushed one way is the d-pad's button that way, once per
// push (stick_push.h).
void handleStick(const SDL_ControllerAxisEvent& motion) {
    Pad* pad = padOf(motion.which);
    if (!pad) return;
    if (motion.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        const int way = moveStickAxis(pad->across, motion.value);
        if (way) queuePlayerKey(way < 0 ? PlayerKey::PadLeft : PlayerKey::PadRight);
    } else if (motion.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        const int way = moveStickAxis(pad->along, motion.value);  // up is negative
        if (way) queuePlayerKey(way < 0 ? PlayerKey::PadUp : PlayerKey::PadDown);
    }
}

// --- Fingers on a touch screen ----------------------------------------------

// Where a finger is, in window coordinates (SDL gives it as a fraction of
// the window).
PixelPoint fingerPoint(const SDL_TouchFingerEvent& finger) {
    int w = 0;
    int h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return {static_cast<int>(std::lround(finger.x * (w > 0 ? w - 1 : 0))),
            static_cast<int>(std::lround(finger.y * (h > 0 ? h - 1 : 0)))};
}

// A tap is a click of the left button where the finger went down; a long
// press is the game's LongPress and no click (touch_press.h). SDL's own
// mouse events made from fingers are left aside (handleEvents).
void handleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    const auto id = static_cast<std::int64_t>(finger.fingerId);
    const std::int64_t ms = finger.timestamp;
    if (type == SDL_FINGERDOWN) {
        touchDown(touch, id, ms, fingerPoint(finger));
    } else if (type == SDL_FINGERMOTION) {
        touchMove(touch, id, fingerPoint(finger));
    } else {
        const PixelPoint at = touch.at;
        const TouchOutcome outcome = touchUp(touch, id, ms);
        if (outcome == TouchOutcome::Tap) {
            recordButton(buttonQueue, 1, true, at, true);
            recordButton(buttonQueue, 1, false, at, true);
        } else if (outcome == TouchOutcome::LongPress) {
            queuePlayerKey(PlayerKey::LongPress);
        }
    }
}

// --- The pointer's shapes ---------------------------------------------------

// One cursor per PointerShape, made when the window opens: the system's
// arrow and hand, and the ways drawn in way_cursor.cpp. Null where the
// system has none (no display): the shape then stays as it is.
constexpr int ShapeCount = static_cast<int>(PointerShape::WayDown) + 1;
SDL_Cursor* cursors[ShapeCount] = {};

void makeCursors() {
    cursors[static_cast<int>(PointerShape::Arrow)] =
        SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursors[static_cast<int>(PointerShape::Hand)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    for (PointerShape way : {PointerShape::WayLeft, PointerShape::WayRight, PointerShape::WayUp,
                             PointerShape::WayDown}) {
        WayCursor drawn = drawWayCursor(way);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            drawn.pixels.data(), WayCursorSide, WayCursorSide, 32,
            WayCursorSide * static_cast<int>(sizeof(drawn.pixels[0])), SDL_PIXELFORMAT_ARGB8888);
        if (!surface) continue;
        cursors[static_cast<int>(way)] = SDL_CreateColorCursor(surface, drawn.hotX, drawn.hotY);
        SDL_FreeSurface(surface);
    }
    // The arrow from the start, as the game's shape is before it sets one
    // (the window would otherwise show whatever the desktop behind it has).
    if (cursors[0]) SDL_SetCursor(cursors[0]);
}

void freeCursors() {
    for (SDL_Cursor*& cursor : cursors) {
        if (cursor) SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
}

// A new size of the window: kept as the player's window size unless it is
// the fullscreen one.
void windowResized(int width, int height) {
    if (platform.fullscreen || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) return;
    platform.windowWidth = width;
    platform.windowHeight = height;
}

bool closeRequested = false;  // the player closed the window; told at the next pump

// Handles every pending event: a close is remembered, a resized or uncovered
// window shows the last frame again at once (not only at the next flip), the
// keys and the controllers' buttons act or are queued for the game, and the
// buttons' presses and releases and the fingers' taps are queued for it.
void handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    hostPresent();
                }
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    windowResized(event.window.data1, event.window.data2);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                handleKey(event.key, event.type == SDL_KEYDOWN);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                openPad(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                closePad(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                queuePlayerKey(padKeyOf(event.cbutton.button));
                break;
            case SDL_CONTROLLERAXISMOTION:
                handleStick(event.caxis);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                handleFinger(event.tfinger, event.type);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A finger's press comes as a touch (above), not again as
                // SDL's mouse made from it.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                recordButton(buttonQueue, gameButtons(SDL_BUTTON(event.button.button)),
                             event.type == SDL_MOUSEBUTTONDOWN, {event.button.x, event.button.y});
                break;
            default:
                break;
        }
    }
}

}  // namespace

bool hostOpen() {
    openPassLog();
    clearPlayerKeys();
    if (openWindow()) {
        openPads();
        makeCursors();
        return true;
    }
    std::fprintf(stderr, "escape: the window cannot be opened: %s\n", SDL_GetError());
    hostClose();
    return false;
}

void hostClose() {
    if (passLog.file) std::fclose(passLog.file);
    passLog = {};
    passStartNs = 0;
    closeRequested = false;
    buttonQueue = {};
    lastSample = {};
    touch = {};
    spaceHeld = false;
    clearPlayerKeys();
    closePads();
    freeCursors();
    closeWindow();
    SDL_Quit();
}

void hostTitleChanged() {
    if (!window) return;
    SDL_SetWindowTitle(window, platform.title.c_str());
    setLegacyTitle(window, platform.title.c_str());
}

void hostDesktopChanged() {
    if (!window) return;
    const bool shownFullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (platform.fullscreen != shownFullscreen) {
        SDL_SetWindowFullscreen(window, platform.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else if (!platform.fullscreen) {
        PixelSize size{};
        windowSize(&size.w, &size.h);
        size = fitWindowToDisplay(size, usableDisplayArea());
        SDL_SetWindowSize(window, size.w, size.h);
    }
}

void hostShowError(const char* title, const char* text) {
    if (invisibleDriverAsked()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}

bool hostPump() {
    logPassStart();  // the frame loop pumps once at the start of every pass
    if (passStartNs == 0) passStartNs = clockNs(CLOCK_MONOTONIC);
    handleEvents();
    // A finger held still long enough is told while it is still down.
    if (touchHeld(touch, SDL_GetTicks()) == TouchOutcome::LongPress) {
        queuePlayerKey(PlayerKey::LongPress);
    }
    passLog.pumped = true;  // what the next flip shows is a pass's frame
    const bool closed = closeRequested;
    closeRequested = false;
    return closed;
}

void hostWhileLoading() {
    // Loading takes a moment: meanwhile the window is redrawn when uncovered
    // or resized, showing the loading line, and its other events are kept
    // for the first pass (a close request included). Every 10 ms at most.
    static Uint64 lastMs = 0;
    const Uint64 now = SDL_GetTicks64();
    if (!window || now - lastMs < 10) return;
    lastMs = now;
    handleEvents();
}

std::int64_t hostClockMs() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

void hostSleepMs(int ms) {
    if (ms <= 0) {
        std::this_thread::yield();
    } else {
        SDL_Delay(static_cast<Uint32>(ms));
    }
}

void hostSleepUntilNextPass(int passMs) {
    std::int64_t now = clockNs(CLOCK_MONOTONIC);
    if (passStartNs == 0) passStartNs = now;
    const std::int64_t next = passStartNs + static_cast<std::int64_t>(passMs) * NsPerMs;
    if (next > now) {
        // One absolute sleep: however long the sleep is interrupted or the
        // wake-up delayed, the deadline stays where it was.
        const timespec deadline{static_cast<time_t>(next / NsPerSecond),
                                static_cast<long>(next % NsPerSecond)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
        now = clockNs(CLOCK_MONOTONIC);
    }
    // The next pass starts now, never before the deadline: a pass that ran
    // late starts the count afresh rather than shortening the next one.
    passStartNs = now;
}

int hostMouseButtons() {
    if (!platform.started) return 0;
    // The presses and releases since the last sample, one per pass, in
    // order: clicks quicker than a pass are each seen (button_queue.h).
    lastSample = takeButtonSample(buttonQueue);
    return lastSample.buttons;
}

void hostMousePosition(int* x, int* y) {
    if (!platform.started) return;
    PixelPoint point{};
    if (lastSample.fromEvent) {
        // The sample replays a press or release: where it was made.
        point = lastSample.where;
    } else if (SDL_GetMouseFocus() == window) {
        SDL_GetMouseState(&point.x, &point.y);
    } else {
        // The pointer is elsewhere on the desktop: measured from the
        // window's corner, so it lands outside the game's area.
        int wx = 0;
        int wy = 0;
        SDL_GetGlobalMouseState(&point.x, &point.y);
        SDL_GetWindowPosition(window, &wx, &wy);
        point.x -= wx;
        point.y -= wy;
    }
    PixelSize windowSize{};
    PixelSize drawable{};
    SDL_GetWindowSize(window, &windowSize.w, &windowSize.h);
    SDL_GetRendererOutputSize(renderer, &drawable.w, &drawable.h);
    PixelPoint logical =
        windowToLogical(windowSize, drawable, {platform.width, platform.height}, point);
    *x = logical.x;
    *y = logical.y;
}

void hostPresent() {
    if (!renderer || !texture || !platform.presented) return;
    SDL_UpdateTexture(texture, nullptr, platform.presented->pixels, platform.presented->pitch);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    PixelSize drawable{};
    SDL_GetRendererOutputSize(renderer, &drawable.w, &drawable.h);
    PixelRect shown = letterboxRect(drawable, {platform.width, platform.height});
    SDL_Rect target{shown.x, shown.y, shown.w, shown.h};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
    logPresent();
}

void hostPointerShapeChanged(PointerShape shape) {
    const int index = static_cast<int>(shape);
    if (index < 0 || index >= ShapeCount || !cursors[index]) return;
    SDL_SetCursor(cursors[index]);
}

// A finger may miss by 12 window pixels, whatever the window's size.
constexpr int FingerTolerancePixels = 12;

int hostPressTolerance() {
    if (!lastSample.touch || !window || !renderer) return 0;
    PixelSize windowSize{};
    PixelSize drawable{};
    SDL_GetWindowSize(window, &windowSize.w, &windowSize.h);
    SDL_GetRendererOutputSize(renderer, &drawable.w, &drawable.h);
    return windowPixelsToLogical(windowSize, drawable, {platform.width, platform.height},
                                 FingerTolerancePixels);
}

void hostWaysChanged(int) {
    // No buttons beside the picture on the desktop.
}

// Every file of the data folder is there from the start.
bool hostFileOnItsWay(const char*) { return false; }

std::int64_t hostSoundOnItsWayMs(const char*) { return -1; }

void hostFileNeeded(const char*) {
    // Nothing is on its way.
}

void hostWaitingChanged(bool) {
    // Never held back: nothing is on its way.
}

// No decoder of its own: the game decodes every picture.
int hostDecodeStart(const std::uint8_t*, std::size_t) { return -1; }

int hostDecodeState(int, int*, int*) { return -1; }

bool hostDecodeRows(int, int, int, std::uint8_t*) { return false; }

void hostDecodeEnd(int) {
    // Nothing was started.
}
