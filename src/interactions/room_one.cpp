// Room one's effects that branch on the game; the rules that use them are in
// room_one.h.
#include "interactions/room_one.h"

#include "presentation/speech.h"

namespace room_one {

void numberMemoDrawer() {
    if (!taken(NumberMemo)) {
        take(NumberMemo);
        say(2);
    } else {
        say(65);
    }
}

// The pencil stands in the pen stand (the Cup): the first click takes the
// pencil, the second the stand; an empty place passes the click on.
Outcome penStand() {
    if (!taken(Pencil)) {
        take(Pencil);
        say(4);
        return Outcome::Done;
    }
    if (!taken(Cup)) {
        take(Cup);
        say(166);
        return Outcome::Done;
    }
    return Outcome::PassOn;
}

// With the digit lock solved the key lies where the detail opens.
void bedPillow() {
    if (game.digitLockSolved != 0 && !taken(Key)) {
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

void flowers() {
    if (selected(Hammer)) {
        say(90);
    } else {
        say(13);
    }
}

void uncutString() {
    if (selected(Scissors)) {
        useUpSelected(Scissors);
        game.stringCut = 1;
        say(15);
    } else {
        say(16);
    }
}

// Unlocking does not move the player; the next click walks through.
void openInnerDoor() {
    if (game.innerDoorUnlocked != 0) {
        goTo(View::EntranceWall);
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

// Once powered, the machine plays its tune anew on every click: the voice
// that plays is cut off so that the tune's line is always queued.
void useSoundMachine() {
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

}  // namespace room_one
