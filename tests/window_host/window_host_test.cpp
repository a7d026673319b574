// The window host (escape's own, src/platform/window/) on SDL's dummy video
// driver: no display is needed. The keyboard's keys and the fingers are
// pushed as SDL's own events, the gamepads are SDL's virtual game
// controllers, and what the game is told is read back through platform.h
// (nextPlayerKey, mouseButtons, mousePosition, pressTolerance), as the
// frame loop reads it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "shell/main_loop.h"

namespace {

using Keys = std::vector<PlayerKey>;

// Every key the game is told after one pump of the host.
Keys keysAfterPump() {
    pumpMessages();
    Keys keys;
    for (PlayerKey key = nextPlayerKey(); key != PlayerKey::NoKey; key = nextPlayerKey()) {
        keys.push_back(key);
    }
    return keys;
}

// The window opened as the game opens it, 800 x 600 whatever a test before
// did, and closed again.
class WindowHost : public ::testing::Test {
protected:
    void SetUp() override {
        setFullscreen(false);
        setWindowSize(800, 600);
        ASSERT_EQ(startGame(), 0) << SDL_GetError();
        keysAfterPump();  // whatever SDL reports of the new window
    }
    void TearDown() override { shutdownPlatform(); }
};

void pushKey(SDL_Keycode sym, Uint16 mod, bool repeat, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

TEST_F(WindowHost, KeysBecomeThePlayersKeysWithoutTheDesktopsModifiers) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        bool repeat;
        bool down;
        Keys told;
    };
    using K = PlayerKey;
    for (const Case& c : {
             Case{SDLK_TAB, KMOD_NONE, false, true, {K::Tab}},
             Case{SDLK_TAB, KMOD_LSHIFT, false, true, {K::ShiftTab}},
             Case{SDLK_TAB, KMOD_NONE, true, true, {K::Tab}},  // a held Tab walks on
             Case{SDLK_TAB, KMOD_RSHIFT, true, true, {K::ShiftTab}},
             Case{SDLK_RETURN, KMOD_NONE, false, true, {K::Enter}},
             Case{SDLK_KP_ENTER, KMOD_NONE, false, true, {K::Enter}},
             Case{SDLK_LEFT, KMOD_NONE, false, true, {K::Left}},
             Case{SDLK_RIGHT, KMOD_NONE, false, true, {K::Right}},
             Case{SDLK_UP, KMOD_NONE, false, true, {K::Up}},
             Case{SDLK_DOWN, KMOD_NONE, false, true, {K::Down}},
             Case{SDLK_LEFT, KMOD_NONE, true, true, {}},  // a held arrow turns once
             Case{SDLK_DOWN, KMOD_NONE, true, true, {}},
             Case{SDLK_BACKSPACE, KMOD_NONE, false, true, {K::Backspace}},
             Case{SDLK_ESCAPE, KMOD_NONE, false, true, {K::Escape}},
             Case{SDLK_0, KMOD_NONE, false, true, {K::Digit0}},
             Case{SDLK_7, KMOD_NONE, false, true, {K::Digit7}},
             Case{SDLK_9, KMOD_LSHIFT, false, true, {K::Digit9}},
             Case{SDLK_KP_0, KMOD_NONE, false, true, {K::Digit0}},
             Case{SDLK_KP_1, KMOD_NONE, false, true, {K::Digit1}},
             Case{SDLK_KP_9, KMOD_NONE, false, true, {K::Digit9}},
             Case{SDLK_5, KMOD_NONE, true, true, {}},
             Case{SDLK_SPACE, KMOD_NONE, false, true, {K::SpaceDown}},
             Case{SDLK_SPACE, KMOD_NONE, true, true, {}},  // held: still one reveal
             Case{SDLK_SPACE, KMOD_LCTRL, false, false, {K::SpaceUp}},
             Case{SDLK_SPACE, KMOD_NONE, false, false, {}},  // no reveal left to end
             Case{SDLK_TAB, KMOD_LCTRL, false, true, {}},
             Case{SDLK_TAB, KMOD_LALT, true, true, {}},
             Case{SDLK_LEFT, KMOD_LALT, false, true, {}},
             Case{SDLK_1, KMOD_LGUI, false, true, {}},
             Case{SDLK_SPACE, KMOD_RCTRL, false, true, {}},
             Case{SDLK_SPACE, KMOD_NONE, false, false, {}},
             Case{SDLK_RETURN, KMOD_NONE, false, false, {}},  // releases tell nothing
             Case{SDLK_a, KMOD_NONE, false, true, {}},
             Case{SDLK_F1, KMOD_NONE, false, true, {}},
         }) {
        pushKey(c.sym, c.mod, c.repeat, c.down);
        EXPECT_EQ(keysAfterPump(), c.told)
            << SDL_GetKeyName(c.sym) << " mod " << c.mod << (c.repeat ? " repeated" : "")
            << (c.down ? " down" : " up");
    }
    // Several keys between two passes all reach the game, in order.
    for (SDL_Keycode sym : {SDLK_3, SDLK_1, SDLK_4}) pushKey(sym, KMOD_NONE, false, true);
    EXPECT_EQ(keysAfterPump(), (Keys{K::Digit3, K::Digit1, K::Digit4}));
}

TEST_F(WindowHost, TheWindowsOwnKeysStayTheWindows) {
    // M mutes and is no key of the game's.
    pushKey(SDLK_m, KMOD_NONE, false, true);
    EXPECT_EQ(keysAfterPump(), Keys{});
    EXPECT_TRUE(isMuted());
    pushKey(SDLK_m, KMOD_NONE, false, true);
    keysAfterPump();
    EXPECT_FALSE(isMuted());
    // In fullscreen Escape leaves it; only a windowed Escape is the game's.
    pushKey(SDLK_F11, KMOD_NONE, false, true);
    EXPECT_EQ(keysAfterPump(), Keys{});
    EXPECT_TRUE(isFullscreen());
    pushKey(SDLK_ESCAPE, KMOD_NONE, false, true);
    EXPECT_EQ(keysAfterPump(), Keys{});
    EXPECT_FALSE(isFullscreen());
    pushKey(SDLK_RETURN, KMOD_LALT, false, true);
    EXPECT_EQ(keysAfterPump(), Keys{});
    EXPECT_TRUE(isFullscreen());
    pushKey(SDLK_RETURN, KMOD_RALT, false, true);
    EXPECT_EQ(keysAfterPump(), Keys{});
    EXPECT_FALSE(isFullscreen());
    pushKey(SDLK_ESCAPE, KMOD_NONE, false, true);
    EXPECT_EQ(keysAfterPump(), Keys{PlayerKey::Escape});
}

// A virtual game controller, as SDL makes it: every button and axis of
// SDL's game controller, in SDL_GameControllerButton and
// SDL_GameControllerAxis order.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { detach(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    void detach() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        joystick_ = nullptr;
    }
    void set(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void set(SDL_GameControllerAxis axis, int value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
    }
    // A press and its release, a pass each: what the game was told.
    Keys press(SDL_GameControllerButton button) {
        set(button, true);
        Keys told = keysAfterPump();
        set(button, false);
        for (PlayerKey key : keysAfterPump()) told.push_back(key);
        return told;
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(WindowHost, EveryButtonOfAPadIsTheGamesKeyOrNothing) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    keysAfterPump();  // the pad is opened as it is plugged in
    using K = PlayerKey;
    struct Case {
        SDL_GameControllerButton button;
        Keys told;
    };
    for (const Case& c : {
             Case{SDL_CONTROLLER_BUTTON_DPAD_UP, {K::PadUp}},
             Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, {K::PadDown}},
             Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, {K::PadLeft}},
             Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {K::PadRight}},
             Case{SDL_CONTROLLER_BUTTON_A, {K::PadA}},
             Case{SDL_CONTROLLER_BUTTON_B, {K::PadB}},
             Case{SDL_CONTROLLER_BUTTON_Y, {K::PadY}},
             Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {K::PadLeftShoulder}},
             Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {K::PadRightShoulder}},
             Case{SDL_CONTROLLER_BUTTON_START, {K::Enter}},
             Case{SDL_CONTROLLER_BUTTON_X, {}},
             Case{SDL_CONTROLLER_BUTTON_BACK, {}},
             Case{SDL_CONTROLLER_BUTTON_GUIDE, {}},
             Case{SDL_CONTROLLER_BUTTON_LEFTSTICK, {}},
             Case{SDL_CONTROLLER_BUTTON_MISC1, {}},
         }) {
        EXPECT_EQ(pad.press(c.button), c.told) << SDL_GameControllerGetStringForButton(c.button);
    }
    // A button held down is one press.
    pad.set(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(keysAfterPump(), Keys{K::PadA});
    EXPECT_EQ(keysAfterPump(), Keys{});
    EXPECT_EQ(keysAfterPump(), Keys{});
    pad.set(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(keysAfterPump(), Keys{});
}

TEST_F(WindowHost, TheLeftStickPushedIsTheDpadOncePerPush) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    keysAfterPump();
    using K = PlayerKey;
    struct Case {
        SDL_GameControllerAxis axis;
        std::vector<int> values;  // a pass each
        Keys told;
    };
    for (const Case& c : {
             Case{SDL_CONTROLLER_AXIS_LEFTX, {32767, 32767, 0}, {K::PadRight}},
             Case{SDL_CONTROLLER_AXIS_LEFTX, {-32768, -20000, -32768, 0}, {K::PadLeft}},
             Case{SDL_CONTROLLER_AXIS_LEFTY, {-30000, 0, -30000, 0}, {K::PadUp, K::PadUp}},
             Case{SDL_CONTROLLER_AXIS_LEFTY, {12000, 0}, {}},  // not half way
             Case{SDL_CONTROLLER_AXIS_LEFTY, {25000, -25000, 0}, {K::PadDown, K::PadUp}},
             Case{SDL_CONTROLLER_AXIS_RIGHTX, {32767, 0}, {}},  // the other stick
             Case{SDL_CONTROLLER_AXIS_TRIGGERLEFT, {32767, 0}, {}},
         }) {
        Keys told;
        for (int value : c.values) {
            pad.set(c.axis, value);
            for (PlayerKey key : keysAfterPump()) told.push_back(key);
        }
        EXPECT_EQ(told, c.told) << SDL_GameControllerGetStringForAxis(c.axis);
    }
}

TEST_F(WindowHost, PadsComeAndGoWhileTheGameRuns) {
    auto first = std::make_unique<VirtualPad>();
    VirtualPad second;
    ASSERT_TRUE(first->attached() && second.attached()) << SDL_GetError();
    keysAfterPump();
    EXPECT_EQ(first->press(SDL_CONTROLLER_BUTTON_A), Keys{PlayerKey::PadA});
    EXPECT_EQ(second.press(SDL_CONTROLLER_BUTTON_B), Keys{PlayerKey::PadB});
    first.reset();  // unplugged
    keysAfterPump();
    EXPECT_EQ(second.press(SDL_CONTROLLER_BUTTON_Y), Keys{PlayerKey::PadY});
    VirtualPad third;
    ASSERT_TRUE(third.attached()) << SDL_GetError();
    keysAfterPump();
    EXPECT_EQ(third.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Keys{PlayerKey::PadLeft});
}

// A pad plugged in before the game starts is there from the first pass.
TEST(WindowHostStart, APadPluggedInBeforeTheStartIsOpened) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    ASSERT_EQ(startGame(), 0) << SDL_GetError();
    keysAfterPump();
    EXPECT_EQ(pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), Keys{PlayerKey::PadRightShoulder});
    pad.detach();
    shutdownPlatform();
}

void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1;
    SDL_PushEvent(&event);
}

void pushMouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

struct Seen {
    int buttons;
    int x;
    int y;
    int tolerance;
    bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "buttons " << seen.buttons << " at " << seen.x << "," << seen.y << " tolerance "
               << seen.tolerance;
}

// One pass of the frame loop's mouse: the buttons, the pointer and the
// press's tolerance.
Seen sample() {
    Seen seen{mouseButtons(), 0, 0, 0};
    mousePosition(&seen.x, &seen.y);
    seen.tolerance = pressTolerance();
    return seen;
}

TEST_F(WindowHost, ATapIsAClickWhereTheFingerWentDownWithAFingersTolerance) {
    // The window is 800 x 600: a window pixel is a game pixel.
    pushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.25f);
    pushFinger(SDL_FINGERMOTION, 3, 0.51f, 0.25f);
    pushFinger(SDL_FINGERUP, 3, 0.51f, 0.25f);
    // SDL's mouse made from the finger is not a second click.
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 400, 150);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 400, 150);
    pumpMessages();
    EXPECT_EQ(sample(), (Seen{1, 400, 150, 12}));
    EXPECT_EQ(sample(), (Seen{0, 400, 150, 12}));
    EXPECT_EQ(sample().tolerance, 0);
    EXPECT_EQ(sample().buttons, 0);
    EXPECT_EQ(keysAfterPump(), Keys{});
    // The mouse is as it was: its press has no tolerance.
    pushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 500);
    pushMouseButton(SDL_MOUSEBUTTONUP, 0, 100, 500);
    pumpMessages();
    EXPECT_EQ(sample(), (Seen{1, 100, 500, 0}));
    EXPECT_EQ(sample(), (Seen{0, 100, 500, 0}));
    // A finger dragged across the picture is no click.
    pushFinger(SDL_FINGERDOWN, 4, 0.2f, 0.2f);
    pushFinger(SDL_FINGERMOTION, 4, 0.6f, 0.2f);
    pushFinger(SDL_FINGERUP, 4, 0.6f, 0.2f);
    pumpMessages();
    EXPECT_EQ(sample().buttons, 0);
    EXPECT_EQ(keysAfterPump(), Keys{});
}

TEST_F(WindowHost, AFingerHeldStillIsALongPressAndNoClick) {
    pushFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    EXPECT_EQ(keysAfterPump(), Keys{});
    EXPECT_EQ(sample().buttons, 0);
    SDL_Delay(300);
    EXPECT_EQ(keysAfterPump(), Keys{});
    SDL_Delay(250);
    // Told while the finger is still down, once.
    EXPECT_EQ(keysAfterPump(), Keys{PlayerKey::LongPress});
    SDL_Delay(100);
    EXPECT_EQ(keysAfterPump(), Keys{});
    pushFinger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    EXPECT_EQ(keysAfterPump(), Keys{});
    EXPECT_EQ(sample().buttons, 0);
    EXPECT_EQ(sample().buttons, 0);
}

}  // namespace
