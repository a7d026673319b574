// Room two's effects that branch on the game; the rules that use them are in
// room_two.h.
#include "interactions/room_two.h"

#include "presentation/speech.h"

namespace room_two {

void greenLock() {
    if (selected(GreenKey)) {
        game.greenLockOpen = 1;
        useUpSelected(GreenKey);
        say(72);
    } else {
        say(71);
    }
}

void touchStove() {
    if (selected(Hammer)) {
        say(94);
    } else {
        say(23);
    }
}

// Only the empty pen stand is filled; anything else in the water gets no
// answer, and the tap under the water cannot be turned off there.
void runningWater() {
    if (selected(Cup) && is(Cup, Held)) {
        become(Cup, stage::CupWater);
        say(24);
    }
}

// The exit. The hammer is refused even at the open door. Unlocking with the
// shaped wire does not end the game; the next click on the door does: the
// play scene then fades out to the ending.
Outcome openExitDoor() {
    if (selected(Hammer)) {
        say(91);
    } else if (game.exitUnlocked != 0) {
        return Outcome::Leave;
    } else if (selected(Wire) && is(Wire, stage::WireShaped)) {
        game.exitUnlocked = 1;
        useUpSelected(Wire);
        say(30);
    } else if (selected(Wire) && is(Wire, stage::WireBent)) {
        say(29);
    } else {
        say(70);
    }
    return Outcome::Done;
}

}  // namespace room_two
