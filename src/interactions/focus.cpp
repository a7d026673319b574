// What the player's keys do (focus.h).
#include "interactions/focus.h"

#include <cstdlib>
#include <vector>

#include "interactions/dial_locks.h"
#include "interactions/rules.h"
#include "interactions/targets.h"
#include "presentation/speech.h"
#include "room/layout.h"

FocusState focus;

namespace {

using namespace layout;

// Where a key presses the title: its middle starts or continues; the
// start-over box starts over.
constexpr Point TitleStart{400, 300};
constexpr Point EndingPress{400, 300};

Target focused() {
    return {static_cast<TargetKind>(focus.kind), focus.index, static_cast<View>(focus.view)};
}

void forgetTarget() {
    focus.kind = 0;
    focus.index = -1;
    focus.view = 0;
}

// The focus lands on `answer`; its name shows on the message line when
// the player moved it there.
void land(const Answer& answer, bool named) {
    focus.kind = static_cast<std::int32_t>(answer.target.kind);
    focus.index = answer.target.index;
    focus.view = static_cast<std::int32_t>(answer.target.view);
    focus.area = answer.area;
    focus.orArea = answer.orArea;
    focus.aim = answer.aim;
    focus.shown = true;
    if (named) showMessage(nameOf(answer.target).shown());
}

int focusedIn(const std::vector<Answer>& list) {
    const Target now = focused();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].target == now) return static_cast<int>(i);
    return -1;
}

void press(Point at) {
    focus.pressPasses = 2;
    focus.pressAt = at;
}

// Tab and Shift+Tab: the next or the one before in reading order. With no
// focus, or with the ring hidden by the mouse, the first key only shows it.
void moveInOrder(int step) {
    const std::vector<Answer> list = answersNow();
    if (list.empty()) return;
    const int n = static_cast<int>(list.size());
    int i = focusedIn(list);
    if (i < 0) {
        i = step > 0 ? 0 : n - 1;
    } else if (focus.shown) {
        i = (i + step + n) % n;
    }
    land(list[static_cast<std::size_t>(i)], true);
}

// The pad: the nearest target whose aim lies that way, counting a step
// aside twice a step ahead.
void moveToward(int dx, int dy) {
    const std::vector<Answer> list = answersNow();
    if (list.empty()) return;
    const int i = focusedIn(list);
    if (i < 0 || !focus.shown) {
        land(list[static_cast<std::size_t>(i < 0 ? 0 : i)], true);
        return;
    }
    const Point from = list[static_cast<std::size_t>(i)].aim;
    int best = -1;
    long bestScore = 0;
    for (std::size_t j = 0; j < list.size(); ++j) {
        const int vx = list[j].aim.x - from.x, vy = list[j].aim.y - from.y;
        const long ahead = static_cast<long>(vx) * dx + static_cast<long>(vy) * dy;
        const long aside = std::labs(static_cast<long>(vx) * dy - static_cast<long>(vy) * dx);
        if (ahead <= 0 || aside > 2 * ahead) continue;
        const long score = ahead + 2 * aside;
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(j);
            bestScore = score;
        }
    }
    if (best >= 0) land(list[static_cast<std::size_t>(best)], true);
}

// Enter and A: a press at the focused thing's aim.
void act() {
    const std::vector<Answer> list = answersNow();
    const int i = focusedIn(list);
    if (i < 0 || !focus.shown) {
        if (!list.empty()) land(list[static_cast<std::size_t>(i < 0 ? 0 : i)], true);
        return;
    }
    press(list[static_cast<std::size_t>(i)].aim);
}

bool closeUpOpen() { return game.closeUpItem != ItemId::NoItem; }

// Left, Right, the shoulders and back: a press on the strip, if it leads
// somewhere.
void pressStrip(int side) {
    if (closeUpOpen()) return;
    for (const Answer& a : answersNow())
        if (a.target.kind == TargetKind::Strip && a.target.index == side) {
            press(a.aim);
            return;
        }
}

void back() {
    if (closeUpOpen()) {
        press({(CloseBox.x1 + CloseBox.x2) / 2, (CloseBox.y1 + CloseBox.y2) / 2});
        return;
    }
    pressStrip(StripDown);
}

// The dial in focus on a lock whose dials turn, or -1.
int focusedDial() {
    const Target t = focused();
    if (t.kind != TargetKind::Dial || t.index == LockPrize || t.view != game.currentView) return -1;
    if (game.currentView == View::KanaLock && game.kanaLockSolved != 0) return -1;
    return t.index;
}

// The dial `d` gets the focus (after a digit set the one before).
void focusDial(int d) {
    for (const Answer& a : answersNow())
        if (a.target.kind == TargetKind::Dial && a.target.index == d) {
            land(a, true);
            return;
        }
}

void dialKey(PlayerKey key) {
    const bool turns = game.currentView == View::DigitLock ||
                       (game.currentView == View::KanaLock && game.kanaLockSolved == 0);
    if (!turns) {
        if (key == PlayerKey::Down) back();
        return;
    }
    const bool digit = key >= PlayerKey::Digit0 && key <= PlayerKey::Digit9;
    if (digit && game.currentView != View::DigitLock) return;
    int d = focusedDial();
    if (d < 0) {
        // The first key on a lock acts on its first dial.
        focusDial(0);
        d = 0;
    }
    const auto& dials = game.currentView == View::DigitLock ? game.digitDial : game.kanaDial;
    const int now = dials[static_cast<std::size_t>(d)];
    if (key == PlayerKey::Up) {
        press(focus.aim);  // a step on, as a click on the dial
    } else if (key == PlayerKey::Down) {
        setLockDial(game.currentView, d, (now + 9) % 10);
    } else {
        setLockDial(View::DigitLock, d,
                    static_cast<int>(key) - static_cast<int>(PlayerKey::Digit0));
        if (game.digitLockSolved == 0) focusDial((d + 1) % 4);
    }
}

}  // namespace

void playKey(PlayerKey key) {
    if (focus.pressPasses > 0) return;  // the press before is still on its way
    switch (key) {
        case PlayerKey::Tab:
            moveInOrder(1);
            break;
        case PlayerKey::ShiftTab:
            moveInOrder(-1);
            break;
        case PlayerKey::Enter:
        case PlayerKey::PadA:
            act();
            break;
        case PlayerKey::Left:
        case PlayerKey::PadLeftShoulder:
            pressStrip(StripLeft);
            break;
        case PlayerKey::Right:
        case PlayerKey::PadRightShoulder:
            pressStrip(StripRight);
            break;
        case PlayerKey::Backspace:
        case PlayerKey::PadB:
            back();
            break;
        case PlayerKey::Escape:
            if (closeUpOpen()) {
                back();
            } else {
                deselect();
            }
            break;
        case PlayerKey::PadUp:
            moveToward(0, -1);
            break;
        case PlayerKey::PadDown:
            moveToward(0, 1);
            break;
        case PlayerKey::PadLeft:
            moveToward(-1, 0);
            break;
        case PlayerKey::PadRight:
            moveToward(1, 0);
            break;
        default:
            if (key == PlayerKey::Up || key == PlayerKey::Down ||
                (key >= PlayerKey::Digit0 && key <= PlayerKey::Digit9))
                dialKey(key);
            break;
    }
}

void titleKey(PlayerKey key, bool startOverOffered) {
    if (focus.pressPasses > 0) return;
    switch (key) {
        case PlayerKey::Tab:
        case PlayerKey::ShiftTab:
        case PlayerKey::PadUp:
        case PlayerKey::PadDown:
        case PlayerKey::PadLeft:
        case PlayerKey::PadRight:
            if (focus.shown && startOverOffered) focus.titleChoice = 1 - focus.titleChoice;
            if (!startOverOffered) focus.titleChoice = 0;
            focus.shown = true;
            break;
        case PlayerKey::Enter:
        case PlayerKey::PadA:
            if (focus.titleChoice == 1 && startOverOffered) {
                press({(StartOverBox.x1 + StartOverBox.x2) / 2,
                       (StartOverBox.y1 + StartOverBox.y2) / 2});
            } else {
                press(TitleStart);
            }
            break;
        default:
            break;
    }
}

void endingKey(PlayerKey key) {
    if (focus.pressPasses == 0 && (key == PlayerKey::Enter || key == PlayerKey::PadA))
        press(EndingPress);
}

bool revealKey(PlayerKey key) {
    switch (key) {
        case PlayerKey::SpaceDown:
            focus.revealHeld = true;
            return true;
        case PlayerKey::SpaceUp:
            focus.revealHeld = false;
            return true;
        case PlayerKey::PadY:
        case PlayerKey::LongPress:
            focus.revealPasses = RevealPasses;
            return true;
        default:
            return false;
    }
}

void pointerMoved() { focus.shown = false; }

void ageFocus(bool playing) {
    if (focus.revealPasses > 0) --focus.revealPasses;
    if (focus.pressPasses == 0) return;
    if (--focus.pressPasses > 0 || !playing) return;
    // The press is done: the focus stays where it was if that still
    // answers, else it goes to the first thing that does, unnamed (the
    // press's own remark stays on the message line).
    const std::vector<Answer> list = answersNow();
    const int i = focusedIn(list);
    if (i >= 0) {
        land(list[static_cast<std::size_t>(i)], false);
    } else if (!list.empty()) {
        land(list.front(), false);
    } else {
        forgetTarget();
    }
}

bool revealShown() { return focus.revealHeld || focus.revealPasses > 0; }

void resetFocus() { focus = FocusState{}; }
