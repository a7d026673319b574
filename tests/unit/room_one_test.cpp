// Room one's hotspots: one click on a view from a given state, and what the
// click does to the view, the items, the flags, the voice and the message.
#include "view_clicks.h"

namespace {

void zoom4On() { game.zoom4 = 1; }
void zoom10On() { game.zoom10 = 1; }
void zoom17On() { game.zoom17 = 1; }
void stringCut() { game.stringCut = 1; }
void stringCutDetail() { game.stringCut = game.zoom16 = 1; }

// clang-format off
const Click walls[] = {
    {"view 0: the chest of drawers", 0, 102, 290, {}, {.viewAfter = 4, .then = nothingElseChanged}},
    {"view 0: the chest's far corner", 0, 182, 373, {}, {.viewAfter = 4}},
    {"view 0: the desk top", 0, 251, 146, {}, {.viewAfter = 6}},
    {"view 0: under the desk", 0, 519, 399, {}, {.viewAfter = 9}},
    {"view 0: the ceiling band", 0, 500, 4, {}, {.viewAfter = 20}},
    {"view 0: just below the ceiling band", 0, 500, 5, {}, {.then = nothingElseChanged}},
    {"view 0: right of the ceiling band", 0, 650, 0, {}, {.then = nothingElseChanged}},
    {"view 0: the window", 0, 700, 200, {}, {.viewAfter = 14}},
    {"view 1: the window", 1, 67, 98, {}, {.viewAfter = 14}},
    {"view 1: the bed", 1, 782, 399, {}, {.viewAfter = 10}},
    {"view 1: the ceiling band", 1, 299, 4, {}, {.viewAfter = 20}},
    {"view 1: beside the ceiling band", 1, 300, 4, {}, {.then = nothingElseChanged}},
    {"view 2: the bed, down to y = 400", 2, 38, 400, {}, {.viewAfter = 10}},
    {"view 2: the cupboard's string", 2, 700, 237, {}, {.viewAfter = 16}},
    {"view 2: under the string", 2, 700, 238, {}, {.viewAfter = 17}},
    {"view 3: the string", 3, 111, 144, {}, {.viewAfter = 16}},
    {"view 3: under the string", 3, 115, 242, {}, {.viewAfter = 17}},
    {"view 3: the door", 3, 400, 200, {}, {.viewAfter = 19}},
    {"view 3: the chest of drawers", 3, 600, 293, {}, {.viewAfter = 4}},
};
// clang-format on

TEST(RoomOne, WallsLeadToTheirCloseViews) {
    for (const Click& c : walls) play(c);
}

// clang-format off
const Click desk[] = {
    {"view 4: the drawer", 4, 300, 150, {}, {.viewAfter = 5}},
    {"view 4: the detail opens", 4, 300, 300, {}, {.then = [] { EXPECT_EQ(game.zoom4, 1); }}},
    {"view 4 detail: the red memo", 4, 400, 300, {.given = zoom4On},
     {.voice = 0, .then = [] { EXPECT_EQ(game.itemState[RedMemo], Held); }}},
    {"view 4 detail: the memo's place once taken", 4, 400, 300,
     {.given = [] { game.zoom4 = 1, game.itemState[RedMemo] = Held; }}, {.then = nothingElseChanged}},
    {"view 4 detail: left of the memo", 4, 300, 300, {.given = zoom4On}, {.then = nothingElseChanged}},
    {"view 4 detail: closed from above", 4, 300, 100, {.given = zoom4On},
     {.then = [] { EXPECT_EQ(game.zoom4, 0); }}},
    {"view 4 detail: the drawer is out of reach", 4, 300, 226, {.given = zoom4On},
     {.then = [] { EXPECT_EQ(game.zoom4, 0); }}},
    {"view 4 detail: between the band and the memo", 4, 400, 240, {.given = zoom4On},
     {.then = nothingElseChanged}},
    {"view 5: the number memo", 5, 400, 300, {},
     {.voice = 2, .then = [] { EXPECT_EQ(game.itemState[NumberMemo], Held); }}},
    {"view 5: the chest top, memo taken", 5, 400, 300, {.given = [] { game.itemState[NumberMemo] = Stage2; }},
     {.voice = 65, .then = nothingElseChanged}},
};
// clang-format on

TEST(RoomOne, DeskDetailAndDrawer) {
    for (const Click& c : desk) play(c);
}

// clang-format off
const Click shelf[] = {
    {"view 6: the pencil comes first", 6, 600, 200, {},
     {.voice = 4, .then = [] { EXPECT_EQ(game.itemState[Pencil], Held); EXPECT_EQ(game.itemState[Cup], None); }}},
    {"view 6: then the pen stand, silently", 6, 600, 200, {.given = [] { game.itemState[Pencil] = Held; }},
     {.then = [] { EXPECT_EQ(game.itemState[Cup], Held); }}},
    {"view 6: the empty place passes the click on, to nothing", 6, 600, 200,
     {.given = [] { game.itemState[Pencil] = UsedUp, game.itemState[Cup] = Stage3; }}, {.then = nothingElseChanged}},
    {"view 6: the wire", 6, 400, 320, {}, {.voice = 3, .then = [] { EXPECT_EQ(game.itemState[Wire], Held); }}},
    {"view 6: the wire's place once taken", 6, 400, 320, {.given = [] { game.itemState[Wire] = Stage2; }},
     {.then = nothingElseChanged}},
    {"view 6: the box", 6, 200, 200, {}, {.viewAfter = 7}},
    {"view 7: the lock", 7, 300, 190, {}, {.viewAfter = 8}},
    {"view 7: the row between lock and pattern", 7, 300, 191, {}, {.then = nothingElseChanged}},
    {"view 7: the pattern", 7, 300, 192, {}, {.voice = 5}},
    {"view 9: anywhere", 9, 0, 0, {}, {.voice = 8}},
};
// clang-format on

TEST(RoomOne, ShelfPenStandWireAndBox) {
    for (const Click& c : shelf) play(c);
}

// The rules of the shown picture first (D1, D2 or N1), then the common ones.
// clang-format off
const Click bed[] = {
    {"view 10: the pillow opens the detail", 10, 200, 150, {}, {.then = [] { EXPECT_EQ(game.zoom10, 1); }}},
    {"view 10: the key, once the lock is solved", 10, 200, 150, {.given = [] { game.digitLockSolved = 1; }},
     {.voice = 10, .then = [] { EXPECT_EQ(game.itemState[Key], Held); EXPECT_EQ(game.zoom10, 0); }}},
    {"view 10: the pillow again once the key is taken", 10, 200, 150,
     {.given = [] { game.digitLockSolved = 1, game.itemState[Key] = UsedUp; }},
     {.then = [] { EXPECT_EQ(game.zoom10, 1); }}},
    {"view 10: the strip shared by C1 and C2 goes to view 11", 10, 628, 300, {}, {.viewAfter = 11}},
    {"view 10: under the bed", 10, 400, 300, {}, {.viewAfter = 12}},
    {"view 10: the capsule's narrow band", 10, 97, 230, {}, {.viewAfter = 13}},
    {"view 10: just right of it", 10, 98, 230, {}, {.voice = 66, .then = nothingElseChanged}},
    {"view 10: just right of it, with the scissors", 10, 98, 230, {.selected = Scissors},
     {.voice = 93, .then = nothingElseChanged}},
    {"view 10: the sound machine", 10, 100, 110, {}, {.viewAfter = 21}},
    {"view 10: the box on the headboard", 10, 220, 80, {}, {.viewAfter = 22}},
    {"view 10 detail: closed from above", 10, 300, 50, {.given = zoom10On},
     {.then = [] { EXPECT_EQ(game.zoom10, 0); }}},
    {"view 10 detail: the battery", 10, 250, 160, {.given = zoom10On},
     {.voice = 9, .then = [] { EXPECT_EQ(game.itemState[Battery], Held); }}},
    {"view 10 detail: the battery's place once taken", 10, 250, 160,
     {.given = [] { game.zoom10 = 1, game.itemState[Battery] = UsedUp; }}, {.voice = 66}},
    {"view 10 detail: there with the scissors", 10, 250, 160,
     {.selected = Scissors, .given = [] { game.zoom10 = 1, game.itemState[Battery] = Held; }}, {.voice = 93}},
    {"view 10 detail: the common rules still walk", 10, 700, 300, {.given = zoom10On}, {.viewAfter = 11}},
    {"view 10 detail: no key from the pillow's place", 10, 300, 150,
     {.given = [] { game.zoom10 = game.digitLockSolved = 1; }},
     {.voice = 66, .then = [] { EXPECT_EQ(game.itemState[Key], None); }}},
    {"view 11: anywhere", 11, 799, 369, {}, {.voice = 67}},
    {"view 12: under the bed", 12, 0, 134, {}, {.voice = 11}},
    {"view 12: above it", 12, 0, 133, {}, {.then = nothingElseChanged}},
    {"view 13: the capsule", 13, 300, 300, {},
     {.voice = 12, .then = [] { EXPECT_EQ(game.itemState[Capsule], Held); }}},
    {"view 13: the capsule's place once taken", 13, 300, 300,
     {.given = [] { game.itemState[Capsule] = UsedUp; }}, {.then = nothingElseChanged}},
};
// clang-format on

TEST(RoomOne, BedDetailKeyBatteryAndCommonRules) {
    for (const Click& c : bed) play(c);
}

// clang-format off
const Click windowAndString[] = {
    {"view 14: the window wins the overlap", 14, 200, 300, {}, {.voice = 13}},
    {"view 14: the window, with the hammer", 14, 200, 300, {.selected = Hammer},
     {.voice = 90, .then = nothingElseChanged}},
    {"view 14: the corner", 14, 190, 300, {}, {.viewAfter = 15}},
    {"view 15: anywhere", 15, 10, 10, {}, {.voice = 14}},
    {"view 16: the string, without scissors", 16, 300, 200, {}, {.voice = 16, .then = nothingElseChanged}},
    {"view 16: the detail flag means nothing before the cut", 16, 300, 200,
     {.given = [] { game.zoom16 = 1; }}, {.voice = 16}},
    {"view 16: cutting the string", 16, 300, 200, {.selected = Scissors},
     {.voice = 15, .then = [] {
         EXPECT_EQ(game.itemState[Scissors], UsedUp); EXPECT_EQ(game.selectedItem, NoItem);
         EXPECT_EQ(game.stringCut, 1); EXPECT_EQ(game.zoom16, 0); }}},
    {"view 16: the cut string opens the detail", 16, 300, 200, {.given = stringCut},
     {.then = [] { EXPECT_EQ(game.zoom16, 1); }}},
    {"view 16 detail: the left band closes it", 16, 60, 200, {.given = stringCutDetail},
     {.then = [] { EXPECT_EQ(game.zoom16, 0); }}},
    {"view 16 detail: the right band closes it", 16, 672, 62, {.given = stringCutDetail},
     {.then = [] { EXPECT_EQ(game.zoom16, 0); }}},
    {"view 16 detail: the banknotes", 16, 550, 250, {.given = stringCutDetail}, {.viewAfter = 18}},
    {"view 16 detail: its middle does nothing", 16, 300, 200, {.given = stringCutDetail},
     {.then = nothingElseChanged}},
    {"view 17: the detail opens", 17, 300, 200, {}, {.then = [] { EXPECT_EQ(game.zoom17, 1); }}},
    {"view 17 detail: the left band", 17, 0, 31, {.given = zoom17On}, {.then = [] { EXPECT_EQ(game.zoom17, 0); }}},
    {"view 17 detail: the right band", 17, 649, 45, {.given = zoom17On}, {.then = [] { EXPECT_EQ(game.zoom17, 0); }}},
    {"view 17 detail: above the left band", 17, 0, 30, {.given = zoom17On}, {.then = nothingElseChanged}},
    {"view 17 detail: its middle", 17, 300, 200, {.given = zoom17On}, {.then = nothingElseChanged}},
    {"view 18: a banknote", 18, 400, 200, {}, {.voice = 17, .then = [] { EXPECT_EQ(game.itemState[Banknote], Held); }}},
    {"view 18: one is enough", 18, 400, 200, {.given = [] { game.itemState[Banknote] = Held; }},
     {.then = nothingElseChanged}},
};
// clang-format on

TEST(RoomOne, WindowStringAndBanknotes) {
    for (const Click& c : windowAndString) play(c);
}

// clang-format off
const Click doorsAndMachines[] = {
    {"view 19: locked", 19, 300, 200, {}, {.voice = 68, .then = nothingElseChanged}},
    {"view 19: the green key does not fit", 19, 300, 200, {.selected = GreenKey},
     {.voice = 89, .then = nothingElseChanged}},
    {"view 19: the key unlocks without moving", 19, 300, 200, {.selected = Key},
     {.voice = 18, .then = [] {
         EXPECT_EQ(game.innerDoorUnlocked, 1); EXPECT_EQ(game.itemState[Key], UsedUp);
         EXPECT_EQ(game.selectedItem, NoItem); }}},
    {"view 19: the open door leads into room two", 19, 300, 200,
     {.selected = GreenKey, .given = [] { game.innerDoorUnlocked = 1; }},
     {.viewAfter = 27, .then = nothingElseChanged}},
    {"view 20: the green key", 20, 401, 77, {}, {.voice = 19, .then = [] { EXPECT_EQ(game.itemState[GreenKey], Held); }}},
    {"view 20: the green key's place once taken", 20, 401, 77,
     {.given = [] { game.itemState[GreenKey] = UsedUp; }}, {.then = nothingElseChanged}},
    {"view 21: no battery", 21, 300, 100, {}, {.voice = 20, .then = nothingElseChanged}},
    {"view 21: the battery goes in", 21, 300, 100, {.selected = Battery},
     {.voice = 21, .then = [] {
         EXPECT_EQ(game.soundMachinePowered, 1); EXPECT_EQ(game.itemState[Battery], UsedUp);
         EXPECT_EQ(game.selectedItem, NoItem); }}},
    {"view 21: the hammer warning wins over the tune", 21, 300, 100,
     {.selected = Hammer, .given = [] { game.soundMachinePowered = 1; }}, {.voice = 94}},
    // A voice line still plays: the tune cuts it off, so that its own line is queued.
    {"view 21: the tune starts again", 21, 300, 100,
     {.given = [] { game.soundMachinePowered = 1, speech.currentVoice = 20; }},
     {.voice = 87, .then = [] { EXPECT_EQ(speech.currentVoice, -1); }}},
    {"view 22: the kana lock", 22, 281, 78, {}, {.viewAfter = 23}},
    {"view 22: beside it", 22, 506, 78, {}, {.then = nothingElseChanged}},
};
// clang-format on

TEST(RoomOne, DoorCeilingAndSoundMachine) {
    for (const Click& c : doorsAndMachines) play(c);
}

}  // namespace
