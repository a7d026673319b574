// Room two's hotspots and the exit door: one click on a view from a given
// state, and what it does to the view, the items, the flags, the voice and the
// message line.
#include "view_clicks.h"

namespace {

// Used as a row's `given` so view 26 starts with the lock already open. Without it, the row at
// 253,399 gets voice 71 and nothing else changes.
void greenLockOpen() { game.greenLockOpen = 1; }
// Used by the tap rows that need the water already running. From this state, a click at 200,100
// turns the water off, and 270,100 fills the Cup. With no water, a Cup click at 300,200 only gets
// voice 179.
void waterRunning() { game.waterRunning = 1; }
// Starts view 31 inside its close-up. There, 300,200 takes the scissors instead of opening the
// detail, and 202,140 closes it again.
void zoom31On() { game.zoom31 = 1; }
// Starts view 34 inside its close-up. There, x 70 falls in the band that closes the detail, though
// the same spot opens it from outside.
void zoom34On() { game.zoom34 = 1; }
// Checks that the click did not start the ending. The hammer rows on view 37 use it to show that
// the hammer never opens the exit, even when the door is unlocked.
void stillPlaying() { EXPECT_EQ(scenes.playPhase, ScenePhase::Active); }

// clang-format off
const Click walls[] = {
    {"view 24: the stove", View::KitchenWall, 60, 62, {}, {.viewAfter = View::Stove, .then = nothingElseChanged}},
    {"view 24: the tap", View::KitchenWall, 798, 133, {}, {.viewAfter = View::Tap}},
    {"view 24: the sink in the worktop", View::KitchenWall, 700, 200, {}, {.viewAfter = View::Tap}},
    {"view 24: the low cupboard", View::KitchenWall, 21, 371, {}, {.viewAfter = View::StoveCupboard}},
    {"view 24: the shelf", View::KitchenWall, 528, 159, {}, {.viewAfter = View::DishCabinet}},
    {"view 24: between them", View::KitchenWall, 267, 300, {}, {.then = nothingElseChanged}},
    {"view 25: back to room one", View::BedroomDoorWall, 300, 100, {}, {.viewAfter = View::WindowWall}},
    {"view 26: locked", View::ToiletWall, 253, 399, {}, {.voice = 71, .then = nothingElseChanged}},
    {"view 26: the green key opens it without moving", View::ToiletWall, 525, 0, {.selected = GreenKey},
     {.voice = 72, .then = [] {
         // The green key row has no `viewAfter`, so the view stays on view 26. The lock opens and
         // the key turns UsedUp.
         EXPECT_EQ(game.greenLockOpen, 1); EXPECT_EQ(game.itemState[GreenKey], UsedUp);
         // A used-up key is deselected. Other rows in these tables keep the item selected: the Cup
         // after filling, or the Hammer on the stove, whose row checks that nothing else changed.
         EXPECT_EQ(game.selectedItem, NoItem); }}},
    {"view 26 open: the top band", View::ToiletWall, 300, 20, {.given = greenLockOpen}, {.viewAfter = View::ToiletShelf}},
    {"view 26 open: the top band's last row", View::ToiletWall, 300, 49, {.given = greenLockOpen}, {.viewAfter = View::ToiletShelf}},
    {"view 26 open: below it", View::ToiletWall, 300, 50, {.given = greenLockOpen}, {.viewAfter = View::Toilet}},
    {"view 27: the wide right side", View::EntranceWall, 600, 300, {}, {.viewAfter = View::KitchenWall}},
    {"view 27: the exit door", View::EntranceWall, 300, 316, {}, {.viewAfter = View::ExitDoor}},
    {"view 27: the shoes under it", View::EntranceWall, 300, 317, {}, {.viewAfter = View::Shoes}},
    {"view 27: the wide left side", View::EntranceWall, 100, 200, {}, {.viewAfter = View::ToiletWall}},
};
// clang-format on

TEST(RoomTwo, WallsAndTheGreenLock) {
    // Rows one pixel apart pin the border between two hotspots. On view 26 (lock open), y 49 still
    // leads to the shelf and y 50 to the toilet. On view 27, y 316 is the exit door and y 317 the
    // shoes.
    for (const Click& c : walls) play(c);
}

// clang-format off
const Click kitchen[] = {
    {"view 28: above the stove's top band", View::Stove, 200, 1, {}, {.then = nothingElseChanged}},
    {"view 28: the top band", View::Stove, 200, 2, {}, {.viewAfter = View::RangeHood}},
    {"view 28: the stove", View::Stove, 200, 100, {}, {.voice = 23}},
    {"view 28: the stove, with the hammer", View::Stove, 200, 100, {.selected = Hammer}, {.voice = 94, .then = nothingElseChanged}},
    {"view 29: the filters", View::RangeHood, 400, 200, {}, {.voice = 178, .then = nothingElseChanged}},
    {"view 29: the fan's buttons", View::RangeHood, 310, 340, {}, {.voice = 177}},
    {"view 29: the wall beside them", View::RangeHood, 740, 60, {}, {.then = nothingElseChanged}},
    {"view 30: the tap turns the water on", View::Tap, 200, 100, {}, {.then = [] { EXPECT_EQ(game.waterRunning, 1); }}},
    {"view 30: and off", View::Tap, 200, 100, {.given = waterRunning}, {.then = [] { EXPECT_EQ(game.waterRunning, 0); }}},
    {"view 30: the empty pen stand is filled", View::Tap, 270, 100, {.selected = Cup, .given = waterRunning},
     {.voice = 24, .then = [] {
         // Filling moves the Cup from its plain state to Stage2. The water keeps running after
         // filling. The Cup stays selected, so the next rows can show that a Stage2 or Stage3 cup
         // gets no further answer at the tap.
         EXPECT_EQ(game.itemState[Cup], Stage2); EXPECT_EQ(game.waterRunning, 1);
         // The 270,100 spot depends on the state. With water running and the Cup selected, it
         // fills the Cup. With water and no item, the click does nothing ("the water takes the
         // tap's corner"). With no water, 200,100 at the tap turns it on.
         EXPECT_EQ(game.selectedItem, Cup); }}},
    {"view 30: the water takes the tap's corner", View::Tap, 270, 100, {.given = waterRunning},
     {.then = nothingElseChanged}},
    {"view 30: a filled pen stand gets no answer", View::Tap, 270, 100,
     {.selected = Cup, .given = [] { game.waterRunning = 1, game.itemState[Cup] = Stage2; }},
     {.then = nothingElseChanged}},
    {"view 30: red water gets none either", View::Tap, 300, 200,
     {.selected = Cup, .given = [] { game.waterRunning = 1, game.itemState[Cup] = Stage3; }},
     {.then = nothingElseChanged}},
    {"view 30: no water, no filling: the sink", View::Tap, 300, 200, {.selected = Cup}, {.voice = 179, .then = nothingElseChanged}},
    {"view 31: the detail opens", View::StoveCupboard, 300, 200, {}, {.then = [] { EXPECT_EQ(game.zoom31, 1); }}},
    {"view 31 detail: the scissors", View::StoveCupboard, 300, 200, {.given = zoom31On},
     {.voice = 25, .then = [] { EXPECT_EQ(game.itemState[Scissors], Held); }}},
    {"view 31 detail: their place once taken", View::StoveCupboard, 300, 200,
     {.given = [] { game.zoom31 = 1, game.itemState[Scissors] = UsedUp; }}, {.then = nothingElseChanged}},
    {"view 31 detail: the left band closes it", View::StoveCupboard, 202, 140, {.given = zoom31On},
     {.then = [] { EXPECT_EQ(game.zoom31, 0); }}},
    {"view 32: the detail opens", View::DishCabinet, 210, 49, {}, {.then = [] { EXPECT_EQ(game.zoom32, 1); }}},
    {"view 32 detail: the dishes", View::DishCabinet, 300, 200, {.given = [] { game.zoom32 = 1; }}, {.voice = 181, .then = nothingElseChanged}},
    {"view 32 detail: the green teapot", View::DishCabinet, 260, 280, {.given = [] { game.zoom32 = 1; }}, {.voice = 180}},
    {"view 32 detail: the teapot's middle, in front of the dishes", View::DishCabinet, 330, 270, {.given = [] { game.zoom32 = 1; }}, {.voice = 180}},
    {"view 32 detail: its spout", View::DishCabinet, 385, 240, {.given = [] { game.zoom32 = 1; }}, {.voice = 180}},
    {"view 32 detail: above the dishes", View::DishCabinet, 400, 120, {.given = [] { game.zoom32 = 1; }}, {.then = nothingElseChanged}},
    {"view 32 detail: the left band closes it", View::DishCabinet, 240, 105, {.given = [] { game.zoom32 = 1; }},
     {.then = [] { EXPECT_EQ(game.zoom32, 0); }}},
};
// clang-format on

TEST(RoomTwo, StoveTapAndCupboards) {
    // Each close-up (zoom31, zoom32) is opened by a click on the closed view. Inside, a band on
    // the left closes it again, as at 202,140 and 240,105. The dish cabinet's teapot answers 180
    // even where it overlaps the dishes, whose own spot at 300,200 answers 181.
    for (const Click& c : kitchen) play(c);
}

// clang-format off
const Click toiletAndCabinet[] = {
    {"view 33: anywhere", View::Toilet, 0, 0, {}, {.voice = 26}},
    {"view 34: the detail opens", View::ToiletShelf, 100, 100, {}, {.then = [] { EXPECT_EQ(game.zoom34, 1); }}},
    {"view 34: its overlap band with the side strips opens too", View::ToiletShelf, 70, 100, {},
     {.then = [] { EXPECT_EQ(game.zoom34, 1); }}},
    {"view 34 detail: the left band, over the middle's edge", View::ToiletShelf, 70, 100, {.given = zoom34On},
     {.then = [] { EXPECT_EQ(game.zoom34, 0); }}},
    {"view 34 detail: the right band, over the middle's edge", View::ToiletShelf, 716, 36, {.given = zoom34On},
     {.then = [] { EXPECT_EQ(game.zoom34, 0); }}},
    {"view 34 detail: the left band above the middle", View::ToiletShelf, 10, 0, {.given = zoom34On},
     {.then = [] { EXPECT_EQ(game.zoom34, 0); }}},
    {"view 34 detail: its middle", View::ToiletShelf, 100, 100, {.given = zoom34On}, {.voice = 67, .then = nothingElseChanged}},
    {"view 34 detail: the middle's last row, under the bands", View::ToiletShelf, 70, 314, {.given = zoom34On}, {.voice = 67}},
    {"view 34 detail: the pliers' shelf", View::ToiletShelf, 100, 320, {.given = zoom34On}, {.viewAfter = View::CisternLid}},
    {"view 34: the pliers' shelf", View::ToiletShelf, 100, 320, {}, {.viewAfter = View::CisternLid}},
    {"view 35: the pliers", View::CisternLid, 311, 203, {}, {.voice = 27, .then = [] { EXPECT_EQ(game.itemState[Pliers], Held); }}},
    {"view 35: their place once taken: the lid", View::CisternLid, 311, 203, {.given = [] { game.itemState[Pliers] = UsedUp; }},
     {.voice = 189, .then = nothingElseChanged}},
    {"view 36: the shoes", View::Shoes, 400, 200, {}, {.voice = 28}},
};
// clang-format on

TEST(RoomTwo, ToiletAndCabinetDetail) {
    // On view 34 the bands and the middle overlap. Once zoomed, x 70 or 716 closes the detail, yet
    // the middle's last row at y 314 still answers voice 67. The shelf at y 320 goes to view 35
    // with or without the detail open.
    for (const Click& c : toiletAndCabinet) play(c);
}

// clang-format off
const Click exitDoor[] = {
    {"view 37: locked", View::ExitDoor, 300, 200, {.selected = Wire}, {.voice = 70, .then = nothingElseChanged}},
    {"view 37: the hammer, locked", View::ExitDoor, 300, 200, {.selected = Hammer}, {.voice = 91, .then = stillPlaying}},
    {"view 37: the hammer, unlocked", View::ExitDoor, 300, 200, {.selected = Hammer, .given = [] { game.exitUnlocked = 1; }},
     {.voice = 91, .then = [] { stillPlaying(); nothingElseChanged(); }}},
    {"view 37: the wire bent once", View::ExitDoor, 300, 200, {.selected = Wire, .given = [] { game.itemState[Wire] = Stage2; }},
     {.voice = 29, .then = nothingElseChanged}},
    {"view 37: the wire bent like the picture unlocks, no more", View::ExitDoor, 300, 200,
     {.selected = Wire, .given = [] { game.itemState[Wire] = Stage3; }},
     {.voice = 30, .then = [] {
         // Only the Wire at Stage3 unlocks the door; at Stage2 it gets voice 29 and changes
         // nothing. Unlocking uses up and deselects the Wire. The game stays Active, so a further
         // click is needed to leave.
         EXPECT_EQ(game.exitUnlocked, 1); EXPECT_EQ(game.itemState[Wire], UsedUp);
         EXPECT_EQ(game.selectedItem, NoItem); stillPlaying(); }}},
    {"view 37: the open door ends the game", View::ExitDoor, 300, 200,
     {.selected = Banknote, .given = [] {
         // A message and voice 30 are set before the click, so the checks can show that the ending
         // clears both.
         game.exitUnlocked = 1; showMessage("やったね！"); speech.currentVoice = 30; }},
     {.then = [] {
         // With the exit unlocked and the Banknote selected, the click starts the fade-out. With
         // the Hammer selected and the same flag set, the game stays Active and gets voice 91.
         EXPECT_EQ(scenes.playPhase, ScenePhase::FadeOut); EXPECT_EQ(speech.messageTimer, 0);
         // currentVoice -1 is what the ending leaves in place of voice 30.
         EXPECT_EQ(speech.currentVoice, -1); nothingElseChanged(); }}},
    {"view 37: the corridor", View::ExitDoor, 700, 300, {}, {.viewAfter = View::ShoeCabinet}},
    {"view 38: the shoe box", View::ShoeCabinet, 187, 164, {}, {.viewAfter = View::ShoeDrawer}},
    {"view 38: the ceiling band", View::ShoeCabinet, 629, 57, {}, {.viewAfter = View::CabinetTop}},
    {"view 39: the hammer", View::ShoeDrawer, 300, 250, {}, {.voice = 32, .then = [] { EXPECT_EQ(game.itemState[Hammer], Held); }}},
    {"view 39: its place once taken", View::ShoeDrawer, 300, 250, {.given = [] { game.itemState[Hammer] = UsedUp; }},
     {.then = nothingElseChanged}},
    {"view 40: anywhere", View::CabinetTop, 799, 399, {}, {.voice = 31}},
};
// clang-format on

TEST(RoomTwo, ExitDoorAndCorridor) {
    // The door click at 300,200 is replayed under each state in turn. The same spot can give voice
    // 70, 91, 29 or 30, or the fade-out, depending on the selected item, its stage and
    // exitUnlocked.
    for (const Click& c : exitDoor) play(c);
}

}  // namespace

// Every thing drawn to be looked at answers: a remark of Pomurin's, or a walk
// to where it is seen closer. Each after the rules of its view.
// clang-format off
const Click thingsToLookAt[] = {
    {"view 24: the towel", View::KitchenWall, 590, 220, {}, {.voice = 173, .then = nothingElseChanged}},
    {"view 25: the towel", View::BedroomDoorWall, 150, 150, {}, {.voice = 173}},
    {"view 25: the clock", View::BedroomDoorWall, 640, 110, {}, {.voice = 170}},
    {"view 26: the potted plant", View::ToiletWall, 640, 260, {}, {.voice = 174}},
    {"view 26: the plant once the lock is open", View::ToiletWall, 640, 260, {.given = [] { game.greenLockOpen = 1; }}, {.voice = 174}},
    {"view 27: the umbrella stand, closer at the exit door", View::EntranceWall, 160, 270, {}, {.viewAfter = View::ExitDoor}},
    {"view 27: the shoe cabinet, closer at the exit door", View::EntranceWall, 480, 280, {}, {.viewAfter = View::ExitDoor}},
    {"view 37: the umbrella stand", View::ExitDoor, 120, 300, {}, {.voice = 175}},
    {"view 38: the top drawer", View::ShoeCabinet, 400, 110, {}, {.voice = 169}},
    {"view 38: the side door", View::ShoeCabinet, 610, 260, {}, {.voice = 191}},
    {"view 39: the brush", View::ShoeDrawer, 200, 140, {}, {.voice = 190}},
    {"view 39: the tape", View::ShoeDrawer, 620, 150, {}, {.voice = 190}},
    {"view 39: the red cloth", View::ShoeDrawer, 190, 320, {}, {.voice = 190}},
    {"view 39: the white cloth", View::ShoeDrawer, 610, 300, {}, {.voice = 190}},
    {"view 39: the hammer still comes first", View::ShoeDrawer, 300, 240, {}, {.voice = 32}},
};
// clang-format on

TEST(RoomTwo, ThingsToLookAtAnswer) {
    // These rows sit next to the hotspots of the tables above and check that they do not take them
    // over. For example, 300,240 on view 39 still gives the hammer's voice 32 rather than 190. On
    // view 27, 160,270 and 480,280 go to the exit door view rather than answering in place.
    for (const Click& c : thingsToLookAt) play(c);
}
