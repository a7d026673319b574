// Room two's hotspots and the exit door: one click on a view from a given
// state, and what it does to the view, the items, the flags, the voice and the
// message line.
#include "view_clicks.h"

namespace {

void greenLockOpen() { game.greenLockOpen = 1; }
void waterRunning() { game.waterRunning = 1; }
void zoom31On() { game.zoom31 = 1; }
void zoom34On() { game.zoom34 = 1; }
void stillPlaying() { EXPECT_EQ(scenes.playPhase, ScenePhase::Active); }

// clang-format off
const Click walls[] = {
    {"view 24: the stove", 24, 60, 62, {}, {.viewAfter = 28, .then = nothingElseChanged}},
    {"view 24: the tap", 24, 798, 133, {}, {.viewAfter = 30}},
    {"view 24: the low cupboard", 24, 21, 371, {}, {.viewAfter = 31}},
    {"view 24: the shelf", 24, 528, 159, {}, {.viewAfter = 32}},
    {"view 24: between them", 24, 267, 300, {}, {.then = nothingElseChanged}},
    {"view 25: back to room one", 25, 300, 100, {}, {.viewAfter = 1}},
    {"view 26: locked", 26, 253, 399, {}, {.voice = 71, .then = nothingElseChanged}},
    {"view 26: the green key opens it without moving", 26, 525, 0, {.selected = GreenKey},
     {.voice = 72, .then = [] {
         EXPECT_EQ(game.greenLockOpen, 1); EXPECT_EQ(game.itemState[GreenKey], UsedUp);
         EXPECT_EQ(game.selectedItem, NoItem); }}},
    {"view 26 open: the top band", 26, 300, 20, {.given = greenLockOpen}, {.viewAfter = 34}},
    {"view 26 open: the top band's last row", 26, 300, 49, {.given = greenLockOpen}, {.viewAfter = 34}},
    {"view 26 open: below it", 26, 300, 50, {.given = greenLockOpen}, {.viewAfter = 33}},
    {"view 27: the wide right side", 27, 600, 300, {}, {.viewAfter = 24}},
    {"view 27: the exit door", 27, 300, 316, {}, {.viewAfter = 37}},
    {"view 27: the shoes under it", 27, 300, 317, {}, {.viewAfter = 36}},
    {"view 27: the wide left side", 27, 100, 200, {}, {.viewAfter = 26}},
};
// clang-format on

TEST(RoomTwo, WallsAndTheGreenLock) {
    for (const Click& c : walls) play(c);
}

// clang-format off
const Click kitchen[] = {
    {"view 28: above the stove's top band", 28, 200, 1, {}, {.then = nothingElseChanged}},
    {"view 28: the top band", 28, 200, 2, {}, {.viewAfter = 29}},
    {"view 28: the stove", 28, 200, 100, {}, {.voice = 23}},
    {"view 28: the stove, with the hammer", 28, 200, 100, {.selected = Hammer}, {.voice = 94, .then = nothingElseChanged}},
    {"view 29: nothing at all", 29, 400, 200, {}, {.then = nothingElseChanged}},
    {"view 30: the tap turns the water on", 30, 200, 100, {}, {.then = [] { EXPECT_EQ(game.waterRunning, 1); }}},
    {"view 30: and off", 30, 200, 100, {.given = waterRunning}, {.then = [] { EXPECT_EQ(game.waterRunning, 0); }}},
    {"view 30: the empty pen stand is filled", 30, 270, 100, {.selected = Cup, .given = waterRunning},
     {.voice = 24, .then = [] {
         EXPECT_EQ(game.itemState[Cup], Stage2); EXPECT_EQ(game.waterRunning, 1);
         EXPECT_EQ(game.selectedItem, Cup); }}},
    {"view 30: the water takes the tap's corner", 30, 270, 100, {.given = waterRunning},
     {.then = nothingElseChanged}},
    {"view 30: a filled pen stand gets no answer", 30, 270, 100,
     {.selected = Cup, .given = [] { game.waterRunning = 1, game.itemState[Cup] = Stage2; }},
     {.then = nothingElseChanged}},
    {"view 30: red water gets none either", 30, 300, 200,
     {.selected = Cup, .given = [] { game.waterRunning = 1, game.itemState[Cup] = Stage3; }},
     {.then = nothingElseChanged}},
    {"view 30: no water, no filling", 30, 300, 200, {.selected = Cup}, {.then = nothingElseChanged}},
    {"view 31: the detail opens", 31, 300, 200, {}, {.then = [] { EXPECT_EQ(game.zoom31, 1); }}},
    {"view 31 detail: the scissors", 31, 300, 200, {.given = zoom31On},
     {.voice = 25, .then = [] { EXPECT_EQ(game.itemState[Scissors], Held); }}},
    {"view 31 detail: their place once taken", 31, 300, 200,
     {.given = [] { game.zoom31 = 1, game.itemState[Scissors] = UsedUp; }}, {.then = nothingElseChanged}},
    {"view 31 detail: the left band closes it", 31, 202, 140, {.given = zoom31On},
     {.then = [] { EXPECT_EQ(game.zoom31, 0); }}},
    {"view 32: the detail opens", 32, 210, 49, {}, {.then = [] { EXPECT_EQ(game.zoom32, 1); }}},
    {"view 32 detail: its middle", 32, 300, 200, {.given = [] { game.zoom32 = 1; }}, {.then = nothingElseChanged}},
    {"view 32 detail: the left band closes it", 32, 240, 105, {.given = [] { game.zoom32 = 1; }},
     {.then = [] { EXPECT_EQ(game.zoom32, 0); }}},
};
// clang-format on

TEST(RoomTwo, StoveTapAndCupboards) {
    for (const Click& c : kitchen) play(c);
}

// clang-format off
const Click toiletAndCabinet[] = {
    {"view 33: anywhere", 33, 0, 0, {}, {.voice = 26}},
    {"view 34: the detail opens", 34, 100, 100, {}, {.then = [] { EXPECT_EQ(game.zoom34, 1); }}},
    {"view 34: its overlap band with the side strips opens too", 34, 70, 100, {},
     {.then = [] { EXPECT_EQ(game.zoom34, 1); }}},
    {"view 34 detail: the left band, over the middle's edge", 34, 70, 100, {.given = zoom34On},
     {.then = [] { EXPECT_EQ(game.zoom34, 0); }}},
    {"view 34 detail: the right band, over the middle's edge", 34, 716, 36, {.given = zoom34On},
     {.then = [] { EXPECT_EQ(game.zoom34, 0); }}},
    {"view 34 detail: the left band above the middle", 34, 10, 0, {.given = zoom34On},
     {.then = [] { EXPECT_EQ(game.zoom34, 0); }}},
    {"view 34 detail: its middle", 34, 100, 100, {.given = zoom34On}, {.voice = 67, .then = nothingElseChanged}},
    {"view 34 detail: the middle's last row, under the bands", 34, 70, 314, {.given = zoom34On}, {.voice = 67}},
    {"view 34 detail: the pliers' shelf", 34, 100, 320, {.given = zoom34On}, {.viewAfter = 35}},
    {"view 34: the pliers' shelf", 34, 100, 320, {}, {.viewAfter = 35}},
    {"view 35: the pliers", 35, 311, 203, {}, {.voice = 27, .then = [] { EXPECT_EQ(game.itemState[Pliers], Held); }}},
    {"view 35: their place once taken", 35, 311, 203, {.given = [] { game.itemState[Pliers] = UsedUp; }},
     {.then = nothingElseChanged}},
    {"view 36: the shoes", 36, 400, 200, {}, {.voice = 28}},
};
// clang-format on

TEST(RoomTwo, ToiletAndCabinetDetail) {
    for (const Click& c : toiletAndCabinet) play(c);
}

// clang-format off
const Click exitDoor[] = {
    {"view 37: locked", 37, 300, 200, {.selected = Wire}, {.voice = 70, .then = nothingElseChanged}},
    {"view 37: the hammer, locked", 37, 300, 200, {.selected = Hammer}, {.voice = 91, .then = stillPlaying}},
    {"view 37: the hammer, unlocked", 37, 300, 200, {.selected = Hammer, .given = [] { game.exitUnlocked = 1; }},
     {.voice = 91, .then = [] { stillPlaying(); nothingElseChanged(); }}},
    {"view 37: the wire bent once", 37, 300, 200, {.selected = Wire, .given = [] { game.itemState[Wire] = Stage2; }},
     {.voice = 29, .then = nothingElseChanged}},
    {"view 37: the wire bent like the picture unlocks, no more", 37, 300, 200,
     {.selected = Wire, .given = [] { game.itemState[Wire] = Stage3; }},
     {.voice = 30, .then = [] {
         EXPECT_EQ(game.exitUnlocked, 1); EXPECT_EQ(game.itemState[Wire], UsedUp);
         EXPECT_EQ(game.selectedItem, NoItem); stillPlaying(); }}},
    {"view 37: the open door ends the game", 37, 300, 200,
     {.selected = Banknote, .given = [] {
         game.exitUnlocked = 1; showMessage("やったね！"); speech.currentVoice = 30; }},
     {.then = [] {
         EXPECT_EQ(scenes.playPhase, ScenePhase::FadeOut); EXPECT_EQ(speech.messageTimer, 0);
         EXPECT_EQ(speech.currentVoice, -1); nothingElseChanged(); }}},
    {"view 37: the corridor", 37, 700, 300, {}, {.viewAfter = 38}},
    {"view 38: the shoe box", 38, 187, 164, {}, {.viewAfter = 39}},
    {"view 38: the ceiling band", 38, 629, 57, {}, {.viewAfter = 40}},
    {"view 39: the hammer", 39, 300, 250, {}, {.voice = 32, .then = [] { EXPECT_EQ(game.itemState[Hammer], Held); }}},
    {"view 39: its place once taken", 39, 300, 250, {.given = [] { game.itemState[Hammer] = UsedUp; }},
     {.then = nothingElseChanged}},
    {"view 40: anywhere", 40, 799, 399, {}, {.voice = 31}},
};
// clang-format on

TEST(RoomTwo, ExitDoorAndCorridor) {
    for (const Click& c : exitDoor) play(c);
}

}  // namespace
