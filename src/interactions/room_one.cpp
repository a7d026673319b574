// Room one, where the game starts: the four walls 0 to 3 and the close views
// 4 to 22 (the two dial locks, views 8 and 23, live in dial_locks.cpp).
// Each view's rules are tested top to bottom; the first that matches wins.
#include <array>

#include "interactions/handlers.h"
#include "interactions/rules.h"
#include "presentation/speech.h"

namespace {

using enum ItemId;
using enum ItemState;

// Wall 0: the chest of drawers, the desk top, the space under the desk, the
// window; the ceiling above is reached only through a band five pixels high
// along the top.
constexpr std::array view0{
    Rule{Always, {102, 183, 290, 374}, [] { goTo(4); }},
    Rule{Always, {251, 535, 146, 256}, [] { goTo(6); }},
    Rule{Always, {267, 520, 299, 400}, [] { goTo(9); }},
    Rule{Always, {500, 650, 0, 5}, [] { goTo(20); }},
    Rule{Always, {671, 800, 79, 400}, [] { goTo(14); }},
};

constexpr std::array view1{
    Rule{Always, {67, 339, 98, 400}, [] { goTo(14); }},
    Rule{Always, {483, 783, 251, 400}, [] { goTo(10); }},
    Rule{Always, {150, 300, 0, 5}, [] { goTo(20); }},
};

// The bed's band reaches y = 401; the inventory bar takes y = 400 first.
constexpr std::array view2{
    Rule{Always, {38, 515, 246, 401}, [] { goTo(10); }},
    Rule{Always, {651, 774, 116, 238}, [] { goTo(16); }},
    Rule{Always, {648, 764, 238, 400}, [] { goTo(17); }},
};

constexpr std::array view3{
    Rule{Always, {111, 306, 144, 242}, [] { goTo(16); }},
    Rule{Always, {115, 309, 242, 361}, [] { goTo(17); }},
    Rule{Always, {330, 512, 98, 361}, [] { goTo(19); }},
    Rule{Always, {600, 699, 293, 389}, [] { goTo(4); }},
};

// The chest of drawers; its open drawer (the detail picture) holds the red memo.
constexpr std::array view4{
    Rule{[] { return game.zoom4 == 0; }, {248, 527, 115, 248}, [] { goTo(5); }},
    Rule{[] { return game.zoom4 == 0; }, {266, 507, 274, 382}, [] { game.zoom4 = 1; }},
    Rule{[] { return game.zoom4 != 0 && notFound(RedMemo); },
         {301, 487, 254, 360},
         [] {
             take(RedMemo);
             say(0);
         }},
    Rule{[] { return game.zoom4 != 0; }, {251, 523, 1, 227}, [] { game.zoom4 = 0; }},
};

void numberMemoDrawer() {
    if (notFound(NumberMemo)) {
        take(NumberMemo);
        say(2);
    } else {
        say(65);
    }
}

constexpr std::array view5{
    Rule{Always, {305, 472, 210, 345}, numberMemoDrawer},
};

// The pencil stands in the pen stand (the Cup): the first click takes the
// pencil, the second the stand, silently; an empty place passes the click on.
Outcome penStand() {
    if (notFound(Pencil)) {
        take(Pencil);
        say(4);
        return Outcome::Done;
    }
    if (notFound(Cup)) {
        take(Cup);
        return Outcome::Done;
    }
    return Outcome::PassOn;
}

constexpr std::array view6{
    Rule{Always, {557, 655, 103, 255}, penStand},
    Rule{[] { return notFound(Wire); },
         {317, 528, 309, 366},
         [] {
             take(Wire);
             say(3);
         }},
    Rule{Always, {112, 370, 95, 280}, [] { goTo(7); }},
};

// The row y = 191 between the lock and the pattern belongs to neither.
constexpr std::array view7{
    Rule{Always, {285, 535, 77, 191}, [] { goTo(8); }},
    Rule{Always, {256, 464, 192, 326}, [] { say(5); }},
};

constexpr std::array view9{
    Rule{Always, Anywhere, [] { say(8); }},
};

// The bed. With the digit lock solved the key lies where the detail opens.
void bedPillow() {
    if (game.digitLockSolved != 0 && notFound(Key)) {
        take(Key);
        say(10);
    } else {
        game.zoom10 = 1;
    }
}

void bedElsewhere() {
    if (selected(Scissors)) {
        say(93);
    } else {
        say(66);
    }
}

// The detail's rules (D1, D2) or the overview's (N1) first, then the common
// ones in both pictures. The capsule's band is only five pixels wide.
constexpr std::array view10{
    Rule{[] { return game.zoom10 != 0; }, {197, 401, 13, 126}, [] { game.zoom10 = 0; }},
    Rule{[] { return game.zoom10 != 0 && notFound(Battery); },
         {232, 294, 145, 198},
         [] {
             take(Battery);
             say(9);
         }},
    Rule{[] { return game.zoom10 == 0; }, {175, 362, 129, 204}, bedPillow},
    Rule{Always, {627, 777, 161, 400}, [] { goTo(11); }},
    Rule{Always, {143, 630, 222, 353}, [] { goTo(12); }},
    Rule{Always, {93, 98, 219, 252}, [] { goTo(13); }},
    Rule{Always, {96, 171, 102, 158}, [] { goTo(21); }},
    Rule{Always, {216, 272, 79, 120}, [] { goTo(22); }},
    Rule{Always, Anywhere, bedElsewhere},
};

constexpr std::array view11{
    Rule{Always, Anywhere, [] { say(67); }},
};

constexpr std::array view12{
    Rule{Always, {0, 800, 134, 283}, [] { say(11); }},
};

constexpr std::array view13{
    Rule{[] { return notFound(Capsule); },
         {279, 365, 252, 336},
         [] {
             take(Capsule);
             say(12);
         }},
};

void flowers() {
    if (selected(Hammer)) {
        say(90);
    } else {
        say(13);
    }
}

// Where the window and the corner under it overlap, the window wins.
constexpr std::array view14{
    Rule{Always, {191, 538, 0, 400}, flowers},
    Rule{Always, {105, 228, 273, 400}, [] { goTo(15); }},
};

constexpr std::array view15{
    Rule{Always, Anywhere, [] { say(14); }},
};

void uncutString() {
    if (selected(Scissors)) {
        useUpSelected(Scissors);
        game.stringCut = 1;
        say(15);
    } else {
        say(16);
    }
}

// The cupboard's string; once cut, its detail opens, and only the side bands
// close it.
constexpr std::array view16{
    Rule{[] { return game.stringCut == 0; }, {114, 679, 67, 341}, uncutString},
    Rule{[] { return game.stringCut != 0 && game.zoom16 == 0; },
         {114, 679, 67, 341},
         [] { game.zoom16 = 1; }},
    Rule{[] { return game.stringCut != 0 && game.zoom16 != 0; },
         {0, 121, 53, 389},
         {672, 800, 62, 379},
         [] { game.zoom16 = 0; }},
    Rule{[] { return game.stringCut != 0 && game.zoom16 != 0; },
         {524, 612, 227, 299},
         [] { goTo(18); }},
};

constexpr std::array view17{
    Rule{[] { return game.zoom17 == 0; }, {104, 655, 50, 382}, [] { game.zoom17 = 1; }},
    Rule{[] { return game.zoom17 != 0; },
         {0, 125, 31, 400},
         {649, 800, 45, 400},
         [] { game.zoom17 = 0; }},
};

constexpr std::array view18{
    Rule{[] { return notFound(Banknote); },
         {339, 501, 134, 280},
         [] {
             take(Banknote);
             say(17);
         }},
};

// Unlocking does not move the player; the next click walks through.
void innerDoor() {
    if (game.innerDoorUnlocked != 0) {
        goTo(27);
    } else if (selected(Key)) {
        game.innerDoorUnlocked = 1;
        useUpSelected(Key);
        say(18);
    } else if (selected(GreenKey)) {
        say(89);
    } else {
        say(68);
    }
}

constexpr std::array view19{
    Rule{Always, {241, 497, 18, 386}, innerDoor},
};

constexpr std::array view20{
    Rule{[] { return notFound(GreenKey); },
         {401, 478, 77, 125},
         [] {
             take(GreenKey);
             say(19);
         }},
};

// Once powered, the machine plays its tune anew on every click: the voice
// that plays is cut off so that the tune's line is always queued.
void soundMachine() {
    if (selected(Hammer)) {
        say(94);
    } else if (game.soundMachinePowered != 0) {
        stopVoice();
        say(87);
    } else if (selected(Battery)) {
        game.soundMachinePowered = 1;
        useUpSelected(Battery);
        say(21);
    } else {
        say(20);
    }
}

constexpr std::array view21{
    Rule{Always, {261, 529, 58, 348}, soundMachine},
};

constexpr std::array view22{
    Rule{Always, {281, 506, 78, 198}, [] { goTo(23); }},
};

}  // namespace

void clickView0() { runRules(view0); }
void clickView1() { runRules(view1); }
void clickView2() { runRules(view2); }
void clickView3() { runRules(view3); }
void clickView4() { runRules(view4); }
void clickView5() { runRules(view5); }
void clickView6() { runRules(view6); }
void clickView7() { runRules(view7); }
void clickView9() { runRules(view9); }
void clickView10() { runRules(view10); }
void clickView11() { runRules(view11); }
void clickView12() { runRules(view12); }
void clickView13() { runRules(view13); }
void clickView14() { runRules(view14); }
void clickView15() { runRules(view15); }
void clickView16() { runRules(view16); }
void clickView17() { runRules(view17); }
void clickView18() { runRules(view18); }
void clickView19() { runRules(view19); }
void clickView20() { runRules(view20); }
void clickView21() { runRules(view21); }
void clickView22() { runRules(view22); }
