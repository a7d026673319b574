// Room two, behind the door of view 19: the four walls 24 to 27 and the
// close views 28 to 40, with the exit door of view 37 that ends the game.
// Each view's rules are tested top to bottom; the first that matches wins.
#include <array>

#include "interactions/handlers.h"
#include "interactions/rules.h"
#include "presentation/speech.h"
#include "shell/scenes.h"

namespace {

using enum ItemId;
using enum ItemState;

constexpr std::array view24{
    Rule{Always, {60, 258, 62, 202}, [] { goTo(28); }},
    Rule{Always, {524, 799, 7, 134}, [] { goTo(30); }},
    Rule{Always, {21, 266, 222, 372}, [] { goTo(31); }},
    Rule{Always, {272, 529, 159, 372}, [] { goTo(32); }},
};

// The door back to room one.
constexpr std::array view25{
    Rule{Always, {246, 482, 42, 389}, [] { goTo(1); }},
};

void greenLock() {
    if (selected(GreenKey)) {
        game.greenLockOpen = 1;
        useUpSelected(GreenKey);
        say(72);
    } else {
        say(71);
    }
}

// Opening the lock does not move the player; once open, its top band leads
// to view 34 and the rest to the toilet.
constexpr std::array view26{
    Rule{[] { return game.greenLockOpen == 0; }, {253, 526, 0, 400}, greenLock},
    Rule{[] { return game.greenLockOpen != 0; }, {253, 526, 0, 50}, [] { goTo(34); }},
    Rule{[] { return game.greenLockOpen != 0; }, {253, 526, 50, 400}, [] { goTo(33); }},
};

// The player enters room two here. The wide side areas turn to the same
// walls as the edge strips.
constexpr std::array view27{
    Rule{Always, {498, 800, 187, 400}, [] { goTo(24); }},
    Rule{Always, {176, 465, 0, 317}, [] { goTo(37); }},
    Rule{Always, {280, 370, 317, 361}, [] { goTo(36); }},
    Rule{Always, {0, 145, 0, 400}, [] { goTo(26); }},
};

void stove() {
    if (selected(Hammer)) {
        say(94);
    } else {
        say(23);
    }
}

constexpr std::array view28{
    Rule{Always, {180, 569, 84, 359}, stove},
    Rule{Always, {180, 569, 2, 84}, [] { goTo(29); }},
};

// Only the empty pen stand is filled; anything else in the water gets no
// answer, and the tap under the water cannot be turned off there.
void runningWater() {
    if (selected(Cup) && is(Cup, Held)) {
        become(Cup, Stage2);
        say(24);
    }
}

constexpr std::array view30{
    Rule{[] { return game.waterRunning != 0; }, {261, 318, 74, 276}, runningWater},
    Rule{[] { return game.waterRunning != 0; }, {192, 315, 10, 140}, [] { game.waterRunning = 0; }},
    Rule{[] { return game.waterRunning == 0; }, {192, 315, 10, 140}, [] { game.waterRunning = 1; }},
};

// The detail picture holds the scissors.
constexpr std::array view31{
    Rule{[] { return game.zoom31 == 0; }, {172, 566, 81, 319}, [] { game.zoom31 = 1; }},
    Rule{[] { return game.zoom31 != 0 && notFound(Scissors); },
         {290, 466, 196, 263},
         [] {
             take(Scissors);
             say(25);
         }},
    Rule{[] { return game.zoom31 != 0; }, {0, 203, 140, 400}, [] { game.zoom31 = 0; }},
};

constexpr std::array view32{
    Rule{[] { return game.zoom32 == 0; }, {210, 578, 49, 356}, [] { game.zoom32 = 1; }},
    Rule{[] { return game.zoom32 != 0; }, {0, 241, 105, 400}, [] { game.zoom32 = 0; }},
};

constexpr std::array view33{
    Rule{Always, Anywhere, [] { say(26); }},
};

// In the detail the side bands close it before its middle answers; the band
// below leads on in both pictures.
constexpr std::array view34{
    Rule{[] { return game.zoom34 != 0; },
         {0, 87, 0, 314},
         {695, 800, 0, 314},
         [] { game.zoom34 = 0; }},
    Rule{[] { return game.zoom34 != 0; }, {68, 717, 36, 315}, [] { say(67); }},
    Rule{[] { return game.zoom34 == 0; }, {68, 717, 36, 315}, [] { game.zoom34 = 1; }},
    Rule{Always, {68, 717, 315, 350}, [] { goTo(35); }},
};

constexpr std::array view35{
    Rule{[] { return notFound(Pliers); },
         {311, 424, 203, 248},
         [] {
             take(Pliers);
             say(27);
         }},
};

constexpr std::array view36{
    Rule{Always, {271, 536, 114, 333}, [] { say(28); }},
};

// The exit. The hammer is refused even at the open door. Unlocking with the
// shaped wire does not end the game; the next click on the door does.
void exitDoor() {
    if (selected(Hammer)) {
        say(91);
    } else if (game.exitUnlocked != 0) {
        scenes.playPhase = ScenePhase::FadeOut;
        clearMessage();
        stopVoice();
    } else if (selected(Wire) && is(Wire, Stage3)) {
        game.exitUnlocked = 1;
        useUpSelected(Wire);
        say(30);
    } else if (selected(Wire) && is(Wire, Stage2)) {
        say(29);
    } else {
        say(70);
    }
}

constexpr std::array view37{
    Rule{Always, {226, 573, 0, 400}, exitDoor},
    Rule{Always, {675, 800, 232, 400}, [] { goTo(38); }},
};

constexpr std::array view38{
    Rule{Always, {187, 570, 164, 370}, [] { goTo(39); }},
    Rule{Always, {222, 630, 0, 58}, [] { goTo(40); }},
};

constexpr std::array view39{
    Rule{[] { return notFound(Hammer); },
         {294, 498, 233, 294},
         [] {
             take(Hammer);
             say(32);
         }},
};

constexpr std::array view40{
    Rule{Always, Anywhere, [] { say(31); }},
};

}  // namespace

void clickView24() { runRules(view24); }
void clickView25() { runRules(view25); }
void clickView26() { runRules(view26); }
void clickView27() { runRules(view27); }
void clickView28() { runRules(view28); }
// The view above the stove has nothing to click.
void clickView29() {}
void clickView30() { runRules(view30); }
void clickView31() { runRules(view31); }
void clickView32() { runRules(view32); }
void clickView33() { runRules(view33); }
void clickView34() { runRules(view34); }
void clickView35() { runRules(view35); }
void clickView36() { runRules(view36); }
void clickView37() { runRules(view37); }
void clickView38() { runRules(view38); }
void clickView39() { runRules(view39); }
void clickView40() { runRules(view40); }
