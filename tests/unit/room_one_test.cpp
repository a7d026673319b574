// Room one's hotspots: one click on a view from a given state, and what the
// click does to the view, the items, the flags, the voice and the message.
#include "view_clicks.h"

namespace {

// Each helper sets the flags that a row's given state needs, so the tables name a state rather
// than repeat a lambda in every row.
void zoom4On() { game.zoom4 = 1; }
// The bed's detail state, used by the view 10 detail rows.
void zoom10On() { game.zoom10 = 1; }
// The lower cupboard's detail state, used by the view 17 detail rows.
void zoom17On() { game.zoom17 = 1; }
// The string is cut but its detail is closed, so a click on view 16's middle opens the detail.
void stringCut() { game.stringCut = 1; }
// A chained assignment: zoom16 is set to 1 and stringCut takes the same 1, the state of the view
// 16 detail and view 18 rows.
void stringCutDetail() { game.stringCut = game.zoom16 = 1; }

// clang-format off
const Click walls[] = {
    {"view 0: the chest of drawers", View::DeskWall, 102, 290, {}, {.viewAfter = View::Chest, .then = nothingElseChanged}},
    {"view 0: the chest's far corner", View::DeskWall, 182, 373, {}, {.viewAfter = View::Chest}},
    {"view 0: the desk top", View::DeskWall, 251, 146, {}, {.viewAfter = View::Desk}},
    {"view 0: under the desk", View::DeskWall, 519, 399, {}, {.viewAfter = View::UnderDesk}},
    {"view 0: the ceiling band", View::DeskWall, 500, 4, {}, {.viewAfter = View::Ceiling}},
    {"view 0: the ceiling light below the band", View::DeskWall, 500, 5, {}, {.viewAfter = View::Ceiling}},
    {"view 0: the green key under the light", View::DeskWall, 640, 20, {}, {.viewAfter = View::Ceiling}},
    {"view 0: just below the light", View::DeskWall, 575, 28, {}, {.then = nothingElseChanged}},
    {"view 0: the light's rim right of the band", View::DeskWall, 650, 0, {}, {.viewAfter = View::Ceiling}},
    {"view 0: right of the light", View::DeskWall, 656, 0, {}, {.then = nothingElseChanged}},
    {"view 0: the window", View::DeskWall, 700, 200, {}, {.viewAfter = View::Window}},
    {"view 1: the window", View::WindowWall, 67, 98, {}, {.viewAfter = View::Window}},
    {"view 1: the bed", View::WindowWall, 782, 399, {}, {.viewAfter = View::Bed}},
    {"view 1: the ceiling band", View::WindowWall, 299, 4, {}, {.viewAfter = View::Ceiling}},
    {"view 1: beside the ceiling band, on the light's rim", View::WindowWall, 300, 4, {}, {.viewAfter = View::Ceiling}},
    {"view 1: right of the light", View::WindowWall, 306, 4, {}, {.then = nothingElseChanged}},
    {"view 1: the ceiling light's bowl", View::WindowWall, 225, 20, {}, {.viewAfter = View::Ceiling}},
    {"view 2: the bed, down to y = 400", View::BedWall, 38, 400, {}, {.viewAfter = View::Bed}},
    {"view 2: the cupboard's string", View::BedWall, 700, 237, {}, {.viewAfter = View::UpperCupboard}},
    {"view 2: under the string", View::BedWall, 700, 238, {}, {.viewAfter = View::LowerCupboard}},
    {"view 3: the string", View::CupboardWall, 111, 144, {}, {.viewAfter = View::UpperCupboard}},
    {"view 3: under the string", View::CupboardWall, 115, 242, {}, {.viewAfter = View::LowerCupboard}},
    {"view 3: the door", View::CupboardWall, 400, 200, {}, {.viewAfter = View::InnerDoor}},
    {"view 3: the chest of drawers", View::CupboardWall, 600, 293, {}, {.viewAfter = View::Chest}},
};
// clang-format on

TEST(RoomOne, WallsLeadToTheirCloseViews) {
    // Neighbouring points pin the edges: on view 0 the band at y 4 and the light at y 5 both lead
    // to Ceiling, x 650 on the rim does and x 656 does not; on view 2 the string ends at y 237 and
    // y 238 opens the lower cupboard.
    for (const Click& c : walls) play(c);
}

// clang-format off
const Click desk[] = {
    {"view 4: the drawer", View::Chest, 300, 150, {}, {.viewAfter = View::ChestTop}},
    {"view 4: the detail opens", View::Chest, 300, 300, {}, {.then = [] { EXPECT_EQ(game.zoom4, 1); }}},
    {"view 4 detail: the red memo", View::Chest, 400, 300, {.given = zoom4On},
     {.voice = 0, .then = [] { EXPECT_EQ(game.itemState[RedMemo], Held); }}},
    {"view 4 detail: the memo's place once taken", View::Chest, 400, 300,
     {.given = [] { game.zoom4 = 1, game.itemState[RedMemo] = Held; }}, {.then = nothingElseChanged}},
    {"view 4 detail: left of the memo", View::Chest, 300, 300, {.given = zoom4On}, {.then = nothingElseChanged}},
    {"view 4 detail: closed from above", View::Chest, 300, 100, {.given = zoom4On},
     {.then = [] { EXPECT_EQ(game.zoom4, 0); }}},
    {"view 4 detail: the drawer is out of reach", View::Chest, 300, 226, {.given = zoom4On},
     {.then = [] { EXPECT_EQ(game.zoom4, 0); }}},
    {"view 4 detail: between the band and the memo", View::Chest, 400, 240, {.given = zoom4On},
     {.then = nothingElseChanged}},
    {"view 5: the number memo", View::ChestTop, 400, 300, {},
     {.voice = 2, .then = [] { EXPECT_EQ(game.itemState[NumberMemo], Held); }}},
    {"view 5: the chest top, memo taken", View::ChestTop, 400, 300, {.given = [] { game.itemState[NumberMemo] = Stage2; }},
     {.voice = 65, .then = nothingElseChanged}},
};
// clang-format on

TEST(RoomOne, DeskDetailAndDrawer) {
    // One point means different things as state changes: (300,300) opens the detail, which sets
    // zoom4 to 1, but misses once it is open; with it open, y 100 and y 226 close it and y 240
    // does nothing, and the red memo is taken once with voice 0, then missed.
    for (const Click& c : desk) play(c);
}

// clang-format off
const Click shelf[] = {
    {"view 6: the pencil comes first", View::Desk, 600, 200, {},
     {.voice = 4, .then = [] { EXPECT_EQ(game.itemState[Pencil], Held); EXPECT_EQ(game.itemState[Cup], None); }}},
    {"view 6: then the pen stand, with a word of its own", View::Desk, 600, 200, {.given = [] { game.itemState[Pencil] = Held; }},
     {.voice = 166, .then = [] { EXPECT_EQ(game.itemState[Cup], Held); }}},
    {"view 6: the empty place passes the click on, to nothing", View::Desk, 600, 200,
     {.given = [] { game.itemState[Pencil] = UsedUp, game.itemState[Cup] = Stage3; }}, {.then = nothingElseChanged}},
    {"view 6: the wire", View::Desk, 400, 320, {}, {.voice = 3, .then = [] { EXPECT_EQ(game.itemState[Wire], Held); }}},
    {"view 6: the wire's place once taken", View::Desk, 400, 320, {.given = [] { game.itemState[Wire] = Stage2; }},
     {.then = nothingElseChanged}},
    {"view 6: the box", View::Desk, 200, 200, {}, {.viewAfter = View::LockBox}},
    {"view 7: the lock", View::LockBox, 300, 190, {}, {.viewAfter = View::DigitLock}},
    {"view 7: the row between lock and pattern", View::LockBox, 300, 191, {}, {.then = nothingElseChanged}},
    {"view 7: the pattern", View::LockBox, 300, 192, {}, {.voice = 5}},
    {"view 9: anywhere", View::UnderDesk, 0, 0, {}, {.voice = 8}},
};
// clang-format on

TEST(RoomOne, ShelfPenStandWireAndBox) {
    // At (600,200) the order counts: first the pencil with voice 4, the Cup still None; then, with
    // the pencil held, the Cup with voice 166; with both gone, nothing. On view 7, rows 190, 191
    // and 192 are the lock, a dead row and the pattern.
    for (const Click& c : shelf) play(c);
}

// The rules of the shown picture first (D1, D2 or N1), then the common ones.
// clang-format off
const Click bed[] = {
    {"view 10: the pillow opens the detail", View::Bed, 200, 150, {}, {.then = [] { EXPECT_EQ(game.zoom10, 1); }}},
    {"view 10: the key, once the lock is solved", View::Bed, 200, 150, {.given = [] { game.digitLockSolved = 1; }},
     {.voice = 10, .then = [] { EXPECT_EQ(game.itemState[Key], Held); EXPECT_EQ(game.zoom10, 0); }}},
    {"view 10: the pillow again once the key is taken", View::Bed, 200, 150,
     {.given = [] { game.digitLockSolved = 1, game.itemState[Key] = UsedUp; }},
     {.then = [] { EXPECT_EQ(game.zoom10, 1); }}},
    {"view 10: the strip shared by C1 and C2 goes to view 11", View::Bed, 628, 300, {}, {.viewAfter = View::BedFoot}},
    {"view 10: under the bed", View::Bed, 400, 300, {}, {.viewAfter = View::UnderBed}},
    {"view 10: the capsule's narrow band", View::Bed, 97, 230, {}, {.viewAfter = View::BehindBed}},
    {"view 10: the gap's finger-wide margin", View::Bed, 98, 230, {}, {.viewAfter = View::BehindBed}},
    {"view 10: the gap lower down", View::Bed, 95, 300, {}, {.viewAfter = View::BehindBed}},
    {"view 10: right of the margin", View::Bed, 107, 230, {}, {.voice = 66, .then = nothingElseChanged}},
    {"view 10: right of the margin, with the scissors", View::Bed, 107, 230, {.selected = Scissors},
     {.voice = 93, .then = nothingElseChanged}},
    {"view 10: the sound machine", View::Bed, 100, 110, {}, {.viewAfter = View::SoundMachine}},
    {"view 10: the box on the headboard", View::Bed, 220, 80, {}, {.viewAfter = View::KanaBox}},
    {"view 10 detail: closed from above", View::Bed, 300, 50, {.given = zoom10On},
     {.then = [] { EXPECT_EQ(game.zoom10, 0); }}},
    {"view 10 detail: the battery", View::Bed, 250, 160, {.given = zoom10On},
     {.voice = 9, .then = [] { EXPECT_EQ(game.itemState[Battery], Held); }}},
    {"view 10 detail: the battery's place once taken", View::Bed, 250, 160,
     {.given = [] { game.zoom10 = 1, game.itemState[Battery] = UsedUp; }}, {.voice = 66}},
    {"view 10 detail: there with the scissors", View::Bed, 250, 160,
     {.selected = Scissors, .given = [] { game.zoom10 = 1, game.itemState[Battery] = Held; }}, {.voice = 93}},
    {"view 10 detail: the common rules still walk", View::Bed, 700, 300, {.given = zoom10On}, {.viewAfter = View::BedFoot}},
    {"view 10 detail: no key from the pillow's place", View::Bed, 300, 150,
     {.given = [] { game.zoom10 = game.digitLockSolved = 1; }},
     {.voice = 66, .then = [] { EXPECT_EQ(game.itemState[Key], None); }}},
    {"view 11: anywhere", View::BedFoot, 799, 369, {}, {.voice = 67}},
    {"view 12: under the bed", View::UnderBed, 0, 134, {}, {.voice = 11}},
    {"view 12: above it", View::UnderBed, 0, 133, {}, {.then = nothingElseChanged}},
    {"view 13: the capsule", View::BehindBed, 300, 300, {},
     {.voice = 12, .then = [] { EXPECT_EQ(game.itemState[Capsule], Held); }}},
    {"view 13: the capsule's place once taken", View::BehindBed, 300, 300,
     {.given = [] { game.itemState[Capsule] = UsedUp; }}, {.then = nothingElseChanged}},
};
// clang-format on

TEST(RoomOne, BedDetailKeyBatteryAndCommonRules) {
    // The pillow gives the Key only once digitLockSolved is set, closing the detail; the gap into
    // view 13 reaches x 98 at y 230, while x 107 answers voice 66, or 93 with the scissors; and
    // with the detail open, (700,300) still reaches BedFoot.
    for (const Click& c : bed) play(c);
}

// clang-format off
const Click windowAndString[] = {
    {"view 14: the window wins the overlap", View::Window, 200, 300, {}, {.voice = 13}},
    {"view 14: the window, with the hammer", View::Window, 200, 300, {.selected = Hammer},
     {.voice = 90, .then = nothingElseChanged}},
    {"view 14: the corner", View::Window, 190, 300, {}, {.viewAfter = View::MouseHole}},
    {"view 15: anywhere", View::MouseHole, 10, 10, {}, {.voice = 14}},
    {"view 16: the string, without scissors", View::UpperCupboard, 300, 200, {}, {.voice = 16, .then = nothingElseChanged}},
    {"view 16: the detail flag means nothing before the cut", View::UpperCupboard, 300, 200,
     {.given = [] { game.zoom16 = 1; }}, {.voice = 16}},
    {"view 16: cutting the string", View::UpperCupboard, 300, 200, {.selected = Scissors},
     {.voice = 15, .then = [] {
         // Cutting uses the scissors up and empties the selection; with zoom16 set but the string
         // whole, the string answers voice 16 as before.
         EXPECT_EQ(game.itemState[Scissors], UsedUp); EXPECT_EQ(game.selectedItem, NoItem);
         // The cut leaves zoom16 at 0: the detail opens only on a later click once stringCut is
         // set, as the next row checks.
         EXPECT_EQ(game.stringCut, 1); EXPECT_EQ(game.zoom16, 0); }}},
    {"view 16: the cut string opens the detail", View::UpperCupboard, 300, 200, {.given = stringCut},
     {.then = [] { EXPECT_EQ(game.zoom16, 1); }}},
    {"view 16 detail: the left band closes it", View::UpperCupboard, 60, 200, {.given = stringCutDetail},
     {.then = [] { EXPECT_EQ(game.zoom16, 0); }}},
    {"view 16 detail: the right band closes it", View::UpperCupboard, 672, 62, {.given = stringCutDetail},
     {.then = [] { EXPECT_EQ(game.zoom16, 0); }}},
    {"view 16 detail: the banknotes", View::UpperCupboard, 550, 250, {.given = stringCutDetail}, {.viewAfter = View::MoneyTin}},
    {"view 16 detail: its middle does nothing", View::UpperCupboard, 300, 200, {.given = stringCutDetail},
     {.then = nothingElseChanged}},
    {"view 17: the detail opens", View::LowerCupboard, 300, 200, {}, {.then = [] { EXPECT_EQ(game.zoom17, 1); }}},
    {"view 17 detail: the left band", View::LowerCupboard, 0, 31, {.given = zoom17On}, {.then = [] { EXPECT_EQ(game.zoom17, 0); }}},
    {"view 17 detail: the right band", View::LowerCupboard, 649, 45, {.given = zoom17On}, {.then = [] { EXPECT_EQ(game.zoom17, 0); }}},
    {"view 17 detail: above the left band", View::LowerCupboard, 0, 30, {.given = zoom17On}, {.then = nothingElseChanged}},
    {"view 17 detail: its middle", View::LowerCupboard, 300, 200, {.given = zoom17On}, {.then = nothingElseChanged}},
    {"view 18: a banknote", View::MoneyTin, 400, 200, {}, {.voice = 17, .then = [] { EXPECT_EQ(game.itemState[Banknote], Held); }}},
    {"view 18: one is enough", View::MoneyTin, 400, 200, {.given = [] { game.itemState[Banknote] = Held; }},
     {.then = nothingElseChanged}},
};
// clang-format on

TEST(RoomOne, WindowStringAndBanknotes) {
    // The window at (200,300) wins over the corner, and (190,300) reaches the mouse hole; view
    // 17's left band starts at y 31, so y 30 misses; and a held banknote makes the tin a miss.
    for (const Click& c : windowAndString) play(c);
}

// clang-format off
const Click doorsAndMachines[] = {
    {"view 19: locked", View::InnerDoor, 300, 200, {}, {.voice = 68, .then = nothingElseChanged}},
    {"view 19: the green key does not fit", View::InnerDoor, 300, 200, {.selected = GreenKey},
     {.voice = 89, .then = nothingElseChanged}},
    {"view 19: the key unlocks without moving", View::InnerDoor, 300, 200, {.selected = Key},
     {.voice = 18, .then = [] {
         // The key is used up and the selection emptied, but with no viewAfter the view stays the
         // door; only a later click with innerDoorUnlocked set leads to EntranceWall, whatever
         // item is selected.
         EXPECT_EQ(game.innerDoorUnlocked, 1); EXPECT_EQ(game.itemState[Key], UsedUp);
         EXPECT_EQ(game.selectedItem, NoItem); }}},
    {"view 19: the open door leads into room two", View::InnerDoor, 300, 200,
     {.selected = GreenKey, .given = [] { game.innerDoorUnlocked = 1; }},
     {.viewAfter = View::EntranceWall, .then = nothingElseChanged}},
    {"view 20: the green key", View::Ceiling, 401, 77, {}, {.voice = 19, .then = [] { EXPECT_EQ(game.itemState[GreenKey], Held); }}},
    {"view 20: the green key's place once taken", View::Ceiling, 401, 77,
     {.given = [] { game.itemState[GreenKey] = UsedUp; }}, {.then = nothingElseChanged}},
    {"view 21: no battery", View::SoundMachine, 300, 100, {}, {.voice = 20, .then = nothingElseChanged}},
    {"view 21: the battery goes in", View::SoundMachine, 300, 100, {.selected = Battery},
     {.voice = 21, .then = [] {
         // As with the key and the scissors, the battery is used up and the selection emptied once
         // it is spent.
         EXPECT_EQ(game.soundMachinePowered, 1); EXPECT_EQ(game.itemState[Battery], UsedUp);
         EXPECT_EQ(game.selectedItem, NoItem); }}},
    {"view 21: the hammer warning wins over the tune", View::SoundMachine, 300, 100,
     {.selected = Hammer, .given = [] { game.soundMachinePowered = 1; }}, {.voice = 94}},
    // A voice line still plays: the tune cuts it off, so that its own line is queued.
    {"view 21: the tune starts again", View::SoundMachine, 300, 100,
     {.given = [] { game.soundMachinePowered = 1, speech.currentVoice = 20; }},
     {.voice = 87, .then = [] { EXPECT_EQ(speech.currentVoice, -1); }}},
    {"view 22: the kana lock", View::KanaBox, 281, 78, {}, {.viewAfter = View::KanaLock}},
    {"view 22: beside it", View::KanaBox, 506, 78, {}, {.then = nothingElseChanged}},
};
// clang-format on

TEST(RoomOne, DoorCeilingAndSoundMachine) {
    // A selected item is answered before the thing's own line: the green key gives 89 at the
    // locked door, and the hammer gives 94 on a powered machine instead of the tune; with voice 20
    // playing, the tune expects voice 87 and leaves currentVoice at -1.
    for (const Click& c : doorsAndMachines) play(c);
}

}  // namespace

// Every thing drawn to be looked at answers: a remark of Pomurin's, or a walk
// to where it is seen closer. Each after the rules of its view.
// clang-format off
const Click thingsToLookAt[] = {
    {"view 0: the picture of the sun", View::DeskWall, 390, 90, {}, {.voice = 168, .then = nothingElseChanged}},
    {"view 0: the desk's drawers", View::DeskWall, 320, 275, {}, {.voice = 169}},
    {"view 1: the clock", View::WindowWall, 420, 95, {}, {.voice = 170}},
    {"view 2: the radio on the headboard, the bed's", View::BedWall, 70, 215, {}, {.viewAfter = View::Bed}},
    {"view 2: the calendar", View::BedWall, 590, 140, {}, {.voice = 171}},
    {"view 3: the light switch", View::CupboardWall, 541, 219, {}, {.voice = 172}},
    {"view 4: the top drawer", View::Chest, 400, 260, {}, {.voice = 169}},
    {"view 4 detail: no top drawer to answer", View::Chest, 505, 260, {.given = zoom4On}, {.then = nothingElseChanged}},
    {"view 5: the photo", View::ChestTop, 620, 90, {}, {.voice = 186}},
    {"view 5: the dish", View::ChestTop, 190, 150, {}, {.voice = 187}},
    {"view 6: the desk lamp's foot", View::Desk, 30, 132, {}, {.voice = 185}},
    {"view 6: the desk lamp's arm", View::Desk, 76, 60, {}, {.voice = 185}},
    {"view 12: the paper scrap", View::UnderBed, 410, 315, {}, {.voice = 176}},
    {"view 14: the left curtain", View::Window, 170, 150, {}, {.voice = 182}},
    {"view 14: the right curtain", View::Window, 560, 150, {}, {.voice = 182}},
    {"view 18: the other bundles", View::MoneyTin, 240, 200, {.given = stringCutDetail}, {.voice = 183}},
    {"view 18: the banknote still comes first", View::MoneyTin, 400, 200, {.given = stringCutDetail}, {.voice = 17}},
    {"view 20: the light", View::Ceiling, 270, 190, {}, {.voice = 184}},
    {"view 22: the flower on the box", View::KanaBox, 390, 270, {}, {.voice = 188}},
};
// clang-format on

TEST(RoomOne, ThingsToLookAtAnswer) {
    // Some spots show which rule wins: on view 2 the radio at (70,215) lies in the bed's hotspot
    // and walks to Bed; with view 4's detail open, (505,260) is a miss instead of voice 169; on
    // view 18 the banknote's voice 17 wins over the bundles' 183.
    for (const Click& c : thingsToLookAt) play(c);
}
