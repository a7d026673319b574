// The effects of the close-up window's combinations; the rules that use them
// are in items.h. Each ends with the selection cleared and the close-up on
// the item that came out of it.
#include "interactions/items.h"

namespace items {

void capsuleBroken() {
    useUp(Capsule);
    useUp(Hammer);
    become(Picture, Held);
    deselect();
    closeUpTo(Picture);
    say(34);
}

void dyeIntoCup() {
    useUp(Dye);
    become(Cup, stage::CupRedWater);
    deselect();
    closeUpTo(Cup);
    say(47);
}

void memoDipped() {
    become(NumberMemo, stage::MemoRevealed);
    deselect();
    closeUpTo(NumberMemo);
    say(60);
}

void memoRubbed() {
    useUp(Pencil);
    become(RedMemo, stage::MemoRevealed);
    deselect();
    closeUpTo(RedMemo);
    say(60);
}

void wireBent() {
    become(Wire, stage::WireBent);
    deselect();
    say(50);
}

void wireShaped() {
    useUp(Pliers);
    useUp(Picture);
    become(Wire, stage::WireShaped);
    deselect();
    closeUpTo(Wire);
    say(55);
}

}  // namespace items
