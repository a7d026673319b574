// The keyboard on the page, and the keys that the page itself presses (its
// buttons beside the picture, a gamepad): each becomes the player's key for
// the game (platform.h, PlayerKey), which decides what it means. The keys the
// game takes are kept from the browser (no focus moving with Tab, no
// scrolling with Space or the arrows, no going back with Backspace); keys
// with Ctrl, Alt or Meta are the browser's. Held keys' repeats count once.
// M alone mutes and unmutes, as on the desktop. A key is a gesture after
// which browsers allow sound, so it also opens the sound device.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/web/web_host.h"

namespace {

bool spaceHeld = false;  // SpaceDown told, SpaceUp not yet

// clang-format off
// Escape leaves the browser's fullscreen: not the game's key then.
EM_JS(int, pageFullscreen, (), {
    return document.fullscreenElement || document.webkitFullscreenElement ? 1 : 0;
});

// The numbers of the keys the page presses itself (page.js: its buttons
// beside the picture, the gamepad), for pagePlayerKey.
EM_JS(void, tellPageKeys, (int left, int right, int backspace, int enter, int padUp, int padDown,
                           int padLeft, int padRight, int padA, int padB, int padY,
                           int padLeftShoulder, int padRightShoulder), {
    Module.playerKeys = {
        Left: left, Right: right, Backspace: backspace, Enter: enter, PadUp: padUp,
        PadDown: padDown, PadLeft: padLeft, PadRight: padRight, PadA: padA, PadB: padB,
        PadY: padY, PadLeftShoulder: padLeftShoulder, PadRightShoulder: padRightShoulder
    };
});
// clang-format on

// The player's key for a DOM key name (KeyboardEvent.key), NoKey for one
// the game does not take. Space is told apart, down and up.
PlayerKey keyOf(const char* name, bool shift) {
    struct Named {
        const char* name;
        PlayerKey key;
    };
    static constexpr Named named[] = {
        {"Enter", PlayerKey::Enter},      {"ArrowLeft", PlayerKey::Left},
        {"ArrowRight", PlayerKey::Right}, {"ArrowUp", PlayerKey::Up},
        {"ArrowDown", PlayerKey::Down},   {"Backspace", PlayerKey::Backspace},
        {"Escape", PlayerKey::Escape},
    };
    if (std::strcmp(name, "Tab") == 0) return shift ? PlayerKey::ShiftTab : PlayerKey::Tab;
    for (const Named& n : named)
        if (std::strcmp(name, n.name) == 0) return n.key;
    // Digits from the top row or the number pad (with Shift where the
    // keyboard's layout puts them there).
    if (name[0] >= '0' && name[0] <= '9' && name[1] == '\0')
        return static_cast<PlayerKey>(static_cast<int>(PlayerKey::Digit0) + (name[0] - '0'));
    return PlayerKey::NoKey;
}

bool isSpace(const EmscriptenKeyboardEvent* event) {
    return std::strcmp(event->key, " ") == 0 || std::strcmp(event->code, "Space") == 0;
}

bool browsersKey(const EmscriptenKeyboardEvent* event) {
    return event->ctrlKey || event->altKey || event->metaKey;
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void*) {
    if (browsersKey(event)) return EM_FALSE;
    passesStirred();  // the next pass takes the key, not a still game's later one
    if (isSpace(event)) {
        if (!event->repeat && !spaceHeld) {
            spaceHeld = true;
            queuePlayerKey(PlayerKey::SpaceDown);
            openSoundDevice();
        }
        return EM_TRUE;
    }
    if (!event->shiftKey &&
        (std::strcmp(event->key, "m") == 0 || std::strcmp(event->key, "M") == 0)) {
        if (!event->repeat) setMuted(!isMuted());
        return EM_TRUE;
    }
    const PlayerKey key = keyOf(event->key, event->shiftKey);
    if (key == PlayerKey::NoKey) return EM_FALSE;
    if (key == PlayerKey::Escape && pageFullscreen()) return EM_FALSE;
    if (!event->repeat) {
        queuePlayerKey(key);
        // Escape is no gesture that allows sound.
        if (key != PlayerKey::Escape) openSoundDevice();
    }
    return EM_TRUE;
}

EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* event, void*) {
    if (!isSpace(event)) return EM_FALSE;
    passesStirred();
    if (spaceHeld) {
        spaceHeld = false;
        queuePlayerKey(PlayerKey::SpaceUp);
    }
    return EM_TRUE;
}

// A Space held while the page loses the keyboard is let go: its key-up goes
// elsewhere.
EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
    if (spaceHeld) {
        spaceHeld = false;
        queuePlayerKey(PlayerKey::SpaceUp);
        passesStirred();
    }
    return EM_FALSE;
}

}  // namespace

void startKeys() {
    spaceHeld = false;
    tellPageKeys(static_cast<int>(PlayerKey::Left), static_cast<int>(PlayerKey::Right),
                 static_cast<int>(PlayerKey::Backspace), static_cast<int>(PlayerKey::Enter),
                 static_cast<int>(PlayerKey::PadUp), static_cast<int>(PlayerKey::PadDown),
                 static_cast<int>(PlayerKey::PadLeft), static_cast<int>(PlayerKey::PadRight),
                 static_cast<int>(PlayerKey::PadA), static_cast<int>(PlayerKey::PadB),
                 static_cast<int>(PlayerKey::PadY), static_cast<int>(PlayerKey::PadLeftShoulder),
                 static_cast<int>(PlayerKey::PadRightShoulder));
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKeyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKeyUp);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onBlur);
}

// A key pressed by the page itself (page.js): a button beside the picture
// (`gesture` 1: its tap may open the sound) or a gamepad's button (0: a
// gamepad's press is no gesture that allows sound).
extern "C" EMSCRIPTEN_KEEPALIVE void pagePlayerKey(int key, int gesture) {
    if (key <= static_cast<int>(PlayerKey::NoKey) || key >= static_cast<int>(PlayerKey::Count))
        return;
    queuePlayerKey(static_cast<PlayerKey>(key));
    // The page reads a gamepad on its own frames, so a still game's passes
    // need not: each press wakes it for the next pass, as a key does.
    passesStirred();
    if (gesture) openSoundDevice();
}
