// Which picture each view shows, chosen from the game state.
#include "presentation/view_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "room/game_state.h"

// Walks each view's row of picture choices and records which view draws each picture. A choice
// with a face draws dials instead of a picture and is skipped. The test fails if one picture sits
// in two views or in none.
TEST(ViewPictures, EveryPictureBelongsToExactlyOneView) {
    int drawnBy[ViewPictureCount];
    // -1 marks a picture that no view has claimed yet.
    std::fill(std::begin(drawnBy), std::end(drawnBy), -1);
    for (int view = 0; view < ViewCount; ++view) {
        for (const PictureChoice& choice : pictureRules[static_cast<std::size_t>(view)]) {
            if (choice.face == nullptr) {
                ASSERT_GE(choice.picture, 0);
                ASSERT_LT(choice.picture, ViewPictureCount);
                EXPECT_EQ(drawnBy[choice.picture], -1)
                    << "picture " << choice.picture << " in views " << drawnBy[choice.picture]
                    << " and " << view;
                // The first view to claim a picture is remembered, so a second claim reports both
                // views.
                drawnBy[choice.picture] = view;
            }
            if (choice.when == nullptr) break;  // the row ends with its otherwise
        }
    }
    // Every index below ViewPictureCount must have been claimed by some view.
    for (int picture = 0; picture < ViewPictureCount; ++picture)
        EXPECT_NE(drawnBy[picture], -1) << "picture " << picture << " is never drawn";
}

// Each case starts from resetGameState, applies only its own setUp, and names the picture the view
// must choose then. Views are given by index and turned into a View by viewAt.
TEST(ViewPictures, FollowTheGameState) {
    using enum ItemId;
    // Sets an item's state directly, Held by default. Cases also pass UsedUp and other states to
    // check that the choice still reads those items as taken.
    auto take = [](ItemId id, ItemState s = ItemState::Held) { game.itemState[id] = s; };
    const struct {
        const char* what;
        int view;
        // std::function lets the cases mix capturing lambdas, which use take, with plain ones.
        std::function<void()> setUp;
        int picture;  // -1: the lock draws its dials
    } cases[] = {
        {"new game", 0, [] {}, 53},
        {"new game", 6, [] {}, 39},
        {"new game", 10, [] {}, 23},
        {"new game", 16, [] {}, 67},
        {"new game", 19, [] {}, 51},
        {"new game", 26, [] {}, 17},
        {"new game", 30, [] {}, 66},
        {"new game", 37, [] {}, 48},
        {"new game: the kana lock's dials", 23, [] {}, -1},
        {"new game: the digit lock's dials", 8, [] {}, -1},
        {"pen stand taken", 0, [&] { take(Cup); }, 54},
        {"memo taken, detail closed", 4, [&] { take(RedMemo); }, 11},
        {"detail open", 4, [] { game.zoom4 = 1; }, 12},
        {"detail open, memo taken", 4,
         [&] {
             game.zoom4 = 1;
             take(RedMemo);
         },
         13},
        {"pencil taken", 6, [&] { take(Pencil); }, 36},
        {"pencil and wire taken", 6,
         [&] {
             take(Pencil);
             take(Wire, ItemState::UsedUp);
         },
         37},
        {"wire taken", 6, [&] { take(Wire); }, 38},
        {"stand taken", 6,
         [&] {
             take(Pencil, ItemState::UsedUp);
             take(Cup);
         },
         40},
        {"stand and wire taken", 6,
         [&] {
             take(Cup, ItemState::Stage3);
             take(Wire);
         },
         41},
        {"lock solved, key waiting", 10, [] { game.digitLockSolved = 1; }, 28},
        {"lock solved, key taken", 10,
         [&] {
             game.digitLockSolved = 1;
             take(Key, ItemState::UsedUp);
         },
         23},
        {"detail wins over the key", 10,
         [] {
             // Both flags are set to check the order inside the bed's row: the open detail gives
             // 24 even though the solved lock alone gives 28.
             game.digitLockSolved = 1;
             game.zoom10 = 1;
         },
         24},
        {"detail, battery taken", 10,
         [&] {
             game.zoom10 = 1;
             take(Battery);
         },
         25},
        {"capsule used up still taken", 13, [&] { take(Capsule, ItemState::UsedUp); }, 30},
        {"uncut string ignores the detail", 16, [] { game.zoom16 = 1; }, 67},
        {"string cut", 16, [] { game.stringCut = 1; }, 64},
        {"string cut, detail", 16,
         [] {
             game.stringCut = 1;
             game.zoom16 = 1;
         },
         63},
        {"door unlocked", 19, [] { game.innerDoorUnlocked = 1; }, 49},
        {"kana lock open with the dye", 23, [] { game.kanaLockSolved = 1; }, 45},
        {"kana lock open, dye used up", 23,
         [&] {
             game.kanaLockSolved = 1;
             take(Dye, ItemState::UsedUp);
         },
         46},
        {"scissors taken, detail closed", 31, [&] { take(Scissors); }, 8},
        {"detail", 31, [] { game.zoom31 = 1; }, 6},
        {"detail, scissors taken", 31,
         [&] {
             game.zoom31 = 1;
             take(Scissors, ItemState::UsedUp);
         },
         7},
        {"hammer used up", 39, [&] { take(Hammer, ItemState::UsedUp); }, 32},
        {"exit unlocked", 37, [] { game.exitUnlocked = 1; }, 47},
        {"water running", 30, [] { game.waterRunning = 1; }, 65},
    };
    for (const auto& c : cases) {
        // Resets before each case, so flags and item states set by an earlier case do not carry
        // over.
        resetGameState();
        c.setUp();
        const PictureChoice& choice = chosenPicture(viewAt(c.view));
        // A choice that draws dials has a face and no picture to compare, so it is compared as -1.
        EXPECT_EQ(choice.face == nullptr ? choice.picture : -1, c.picture)
            << "view " << c.view << ": " << c.what;
    }
}

// What each picture shows of the game's state, as it is drawn, and a check
// that in every state a player can reach, the picture chosen for a view shows
// nothing that contradicts that state.
namespace {

// The parts of the game state that pictures show, one bit each.
enum Knob : int {
    // Each enumerator is a bit position, so one Knobs value holds any mix of them. The 29 knobs
    // keep 1u << k within a 32-bit unsigned.
    CupTaken,
    PencilTaken,
    WireTaken,
    GreenKeyTaken,
    KeyTaken,
    BatteryTaken,
    BanknoteTaken,
    RedMemoTaken,
    NumberMemoTaken,
    CapsuleTaken,
    DyeTaken,
    ScissorsTaken,
    PliersTaken,
    HammerTaken,
    DigitSolved,
    KanaSolved,
    StringCut,
    DoorUnlocked,
    Powered,
    ToiletOpen,
    Water,
    ExitUnlocked,
    Zoom4,
    Zoom10,
    Zoom16,
    Zoom17,
    Zoom31,
    Zoom32,
    Zoom34,
    KnobCount
};
using Knobs = unsigned;
// bit gives the one-bit mask of a knob, and has tests that bit in a state.
constexpr Knobs bit(Knob k) { return 1u << k; }
constexpr bool has(Knobs s, Knob k) { return (s & bit(k)) != 0; }

// Builds the game state for a knob mask. It starts from a fresh game, so only the knobs set in s
// are in effect.
void applyKnobs(Knobs s) {
    using enum ItemId;
    resetGameState();
    const std::pair<Knob, ItemId> items[] = {
        {CupTaken, Cup},           {PencilTaken, Pencil},   {WireTaken, Wire},
        {GreenKeyTaken, GreenKey}, {KeyTaken, Key},         {BatteryTaken, Battery},
        {BanknoteTaken, Banknote}, {RedMemoTaken, RedMemo}, {NumberMemoTaken, NumberMemo},
        {CapsuleTaken, Capsule},   {DyeTaken, Dye},         {ScissorsTaken, Scissors},
        {PliersTaken, Pliers},     {HammerTaken, Hammer}};
    for (auto [k, item] : items)
        if (has(s, k)) game.itemState[item] = ItemState::UsedUp;  // still counts as taken
    // Flag knobs map to GameState members through pointers to members, so one loop sets each
    // chosen flag to 1 through game.*field.
    const std::pair<Knob, Flag GameState::*> flags[] = {
        {DigitSolved, &GameState::digitLockSolved},
        {KanaSolved, &GameState::kanaLockSolved},
        {StringCut, &GameState::stringCut},
        {DoorUnlocked, &GameState::innerDoorUnlocked},
        {Powered, &GameState::soundMachinePowered},
        {ToiletOpen, &GameState::greenLockOpen},
        {Water, &GameState::waterRunning},
        {ExitUnlocked, &GameState::exitUnlocked},
        {Zoom4, &GameState::zoom4},
        {Zoom10, &GameState::zoom10},
        {Zoom16, &GameState::zoom16},
        {Zoom17, &GameState::zoom17},
        {Zoom31, &GameState::zoom31},
        {Zoom32, &GameState::zoom32},
        {Zoom34, &GameState::zoom34}};
    for (auto [k, field] : flags)
        if (has(s, k)) game.*field = 1;
}

// The order in which things can happen: each pair reads "the first only
// after the second".
constexpr std::pair<Knob, Knob> needs[] = {
    {CupTaken, PencilTaken},     // the pencil comes out of the stand first
    {KeyTaken, DigitSolved},     // the key appears once the digit lock opens
    {DoorUnlocked, KeyTaken},    // the key opens the door
    {StringCut, ScissorsTaken},  // cut with the scissors from the next room
    {ScissorsTaken, DoorUnlocked}, {PliersTaken, ToiletOpen},    {HammerTaken, DoorUnlocked},
    {Water, DoorUnlocked},         {Zoom31, DoorUnlocked},       {Zoom32, DoorUnlocked},
    {Zoom34, ToiletOpen},          {ToiletOpen, GreenKeyTaken},  {ToiletOpen, DoorUnlocked},
    {ExitUnlocked, WireTaken},     {ExitUnlocked, DoorUnlocked}, {Zoom16, StringCut},
    {BanknoteTaken, StringCut},    {Powered, BatteryTaken},      {DyeTaken, KanaSolved}};

// The state with everything that must have happened before it added.
Knobs withWhatCameBefore(Knobs s) {
    // Repeats until a full pass adds nothing, because a pair may need a knob that only a later
    // pair adds. Example: StringCut alone adds ScissorsTaken and then DoorUnlocked in pass 1,
    // KeyTaken in pass 2 and DigitSolved in pass 3, and pass 4 adds nothing. Bits are only ever
    // added, so the loop ends after at most 29 additions.
    for (bool added = true; added;) {
        added = false;
        for (auto [a, b] : needs)
            if (has(s, a) && !has(s, b)) {
                s |= bit(b);
                added = true;
            }
    }
    return s;
}

// Whether a player can bring the game into this state, once everything that
// must come before it has happened.
bool reachable(Knobs s) {
    // Solving the digit lock closes the bed's detail, and while the key
    // lies on the pillow a click there takes it instead of lifting it.
    return !(has(s, Zoom10) && has(s, DigitSolved) && !has(s, KeyTaken));
}

// Whether the player can stand in the view in this state: room two lies
// behind the unlocked door, the toilet behind its padlock, the tin behind
// the cut string.
bool canSee(View view, Knobs s) {
    // Every view from KitchenWall upward by index counts as room two, and none of those views can
    // be seen until the door is unlocked.
    if (indexOf(view) >= indexOf(View::KitchenWall) && !has(s, DoorUnlocked)) return false;
    if ((view == View::Toilet || view == View::ToiletShelf || view == View::CisternLid) &&
        !has(s, ToiletOpen))
        return false;
    // The money tin is the only view gated on the string.
    return view != View::MoneyTin || has(s, StringCut);
}

// A fact a picture shows: true or false in a given state.
struct Fact {
    // The fact's own identifier, printed when a check fails.
    const char* name;
    // The mask of the knobs this fact depends on. The main test enumerates every combination of
    // the knobs that a view's facts read.
    Knobs reads;
    // Whether the fact is true in a state. It is a plain function pointer, so the macro's lambdas
    // must capture nothing.
    bool (*holds)(Knobs);
};
// Defines a constexpr Fact named id. Its name is id's spelling and its test evaluates expr over a
// state called s, through a captureless lambda that converts to the function pointer.
#define FACT(id, reads, expr)                    \
    constexpr Fact id {                          \
#id, reads, [](Knobs s) { return expr; } \
    }
FACT(CupOnDesk, bit(CupTaken), !has(s, CupTaken));
FACT(PencilInCup, bit(PencilTaken), !has(s, PencilTaken));
FACT(WireOnDesk, bit(WireTaken), !has(s, WireTaken));
FACT(GreenKeyUp, bit(GreenKeyTaken), !has(s, GreenKeyTaken));
FACT(DigitBoxOpen, bit(DigitSolved), has(s, DigitSolved));
FACT(KanaBoxIsOpen, bit(KanaSolved), has(s, KanaSolved));
// The only fact that reads two knobs: the key lies on the pillow once the digit lock is solved and
// until the key is taken.
FACT(KeyOnPillow, bit(DigitSolved) | bit(KeyTaken), has(s, DigitSolved) && !has(s, KeyTaken));
FACT(PillowLifted, bit(Zoom10), has(s, Zoom10));
FACT(BatteryThere, bit(BatteryTaken), !has(s, BatteryTaken));
FACT(StringIsCut, bit(StringCut), has(s, StringCut));
FACT(DoorIsUnlocked, bit(DoorUnlocked), has(s, DoorUnlocked));
FACT(LooseNote, bit(BanknoteTaken), !has(s, BanknoteTaken));
FACT(RadioPowered, bit(Powered), has(s, Powered));
FACT(ToiletIsOpen, bit(ToiletOpen), has(s, ToiletOpen));
FACT(WaterRuns, bit(Water), has(s, Water));
FACT(ExitIsUnlocked, bit(ExitUnlocked), has(s, ExitUnlocked));
FACT(RedMemoThere, bit(RedMemoTaken), !has(s, RedMemoTaken));
FACT(NumberMemoThere, bit(NumberMemoTaken), !has(s, NumberMemoTaken));
FACT(CapsuleThere, bit(CapsuleTaken), !has(s, CapsuleTaken));
FACT(DyeThere, bit(DyeTaken), !has(s, DyeTaken));
FACT(ScissorsThere, bit(ScissorsTaken), !has(s, ScissorsTaken));
FACT(PliersThere, bit(PliersTaken), !has(s, PliersTaken));
FACT(HammerThere, bit(HammerTaken), !has(s, HammerTaken));
FACT(DrawerOut, bit(Zoom4), has(s, Zoom4));
FACT(UpperOpen, bit(Zoom16), has(s, Zoom16));
FACT(LowerOpen, bit(Zoom17), has(s, Zoom17));
FACT(StoveDoorsOpen, bit(Zoom31), has(s, Zoom31));
FACT(DishDoorsOpen, bit(Zoom32), has(s, Zoom32));
FACT(ShelfClose, bit(Zoom34), has(s, Zoom34));
#undef FACT

// One claim a picture makes: a fact, and whether the picture shows that fact as true or false.
struct Shown {
    const Fact* fact;
    bool value;
};
// Per picture, what it shows. The dial faces (no picture) show the locks shut.
std::vector<Shown> shows(View view, int picture) {
    using namespace pic;
    // yes and no pair a fact with the value the picture shows, which keeps the case lists short.
    auto yes = [](const Fact& f) { return Shown{&f, true}; };
    auto no = [](const Fact& f) { return Shown{&f, false}; };
    // A dial face has no picture. The kana lock's dials still imply that its box is shut, while
    // any other dial face claims nothing.
    if (picture == NoPicture)
        return view == View::KanaLock ? std::vector{no(KanaBoxIsOpen)} : std::vector<Shown>{};
    switch (picture) {
        case WallZero:
            return {yes(CupOnDesk), yes(PencilInCup), yes(WireOnDesk), yes(GreenKeyUp),
                    no(DigitBoxOpen)};
        case WallZeroWireTaken:
            return {yes(CupOnDesk), yes(PencilInCup), no(WireOnDesk), yes(GreenKeyUp),
                    no(DigitBoxOpen)};
        case WallZeroPencilTaken:
            return {yes(CupOnDesk), no(PencilInCup), yes(WireOnDesk), yes(GreenKeyUp),
                    no(DigitBoxOpen)};
        case WallZeroPencilAndWireTaken:
            return {yes(CupOnDesk), no(PencilInCup), no(WireOnDesk), yes(GreenKeyUp),
                    no(DigitBoxOpen)};
        case WallZeroStandTaken:
            // With the stand gone, the pencil is left out of the list, so the picture makes no
            // claim about it. The needs table already requires the pencil to be taken before the
            // stand.
            return {no(CupOnDesk), yes(WireOnDesk), yes(GreenKeyUp), no(DigitBoxOpen)};
        case WallZeroStandAndWireTaken:
            return {no(CupOnDesk), no(WireOnDesk), yes(GreenKeyUp), no(DigitBoxOpen)};
        case WallZeroGreenKeyTaken:
            return {yes(CupOnDesk), yes(PencilInCup), yes(WireOnDesk), no(GreenKeyUp),
                    no(DigitBoxOpen)};
        case WallZeroWireAndGreenKeyTaken:
            return {yes(CupOnDesk), yes(PencilInCup), no(WireOnDesk), no(GreenKeyUp),
                    no(DigitBoxOpen)};
        case WallZeroPencilAndGreenKeyTaken:
            return {yes(CupOnDesk), no(PencilInCup), yes(WireOnDesk), no(GreenKeyUp),
                    no(DigitBoxOpen)};
        case WallZeroPencilWireAndGreenKeyTaken:
            return {yes(CupOnDesk), no(PencilInCup), no(WireOnDesk), no(GreenKeyUp),
                    no(DigitBoxOpen)};
        case WallZeroStandAndGreenKeyTaken:
            return {no(CupOnDesk), yes(WireOnDesk), no(GreenKeyUp), no(DigitBoxOpen)};
        case WallZeroStandWireAndGreenKeyTaken:
            return {no(CupOnDesk), no(WireOnDesk), no(GreenKeyUp), no(DigitBoxOpen)};
        case WallZeroBoxOpen:
            return {yes(CupOnDesk), yes(PencilInCup), yes(WireOnDesk), yes(GreenKeyUp),
                    yes(DigitBoxOpen)};
        case WallZeroWireTakenBoxOpen:
            return {yes(CupOnDesk), yes(PencilInCup), no(WireOnDesk), yes(GreenKeyUp),
                    yes(DigitBoxOpen)};
        case WallZeroPencilTakenBoxOpen:
            return {yes(CupOnDesk), no(PencilInCup), yes(WireOnDesk), yes(GreenKeyUp),
                    yes(DigitBoxOpen)};
        case WallZeroPencilAndWireTakenBoxOpen:
            return {yes(CupOnDesk), no(PencilInCup), no(WireOnDesk), yes(GreenKeyUp),
                    yes(DigitBoxOpen)};
        case WallZeroStandTakenBoxOpen:
            return {no(CupOnDesk), yes(WireOnDesk), yes(GreenKeyUp), yes(DigitBoxOpen)};
        case WallZeroStandAndWireTakenBoxOpen:
            return {no(CupOnDesk), no(WireOnDesk), yes(GreenKeyUp), yes(DigitBoxOpen)};
        case WallZeroGreenKeyTakenBoxOpen:
            return {yes(CupOnDesk), yes(PencilInCup), yes(WireOnDesk), no(GreenKeyUp),
                    yes(DigitBoxOpen)};
        case WallZeroWireAndGreenKeyTakenBoxOpen:
            return {yes(CupOnDesk), yes(PencilInCup), no(WireOnDesk), no(GreenKeyUp),
                    yes(DigitBoxOpen)};
        case WallZeroPencilAndGreenKeyTakenBoxOpen:
            return {yes(CupOnDesk), no(PencilInCup), yes(WireOnDesk), no(GreenKeyUp),
                    yes(DigitBoxOpen)};
        case WallZeroPencilWireAndGreenKeyTakenBoxOpen:
            return {yes(CupOnDesk), no(PencilInCup), no(WireOnDesk), no(GreenKeyUp),
                    yes(DigitBoxOpen)};
        case WallZeroStandAndGreenKeyTakenBoxOpen:
            return {no(CupOnDesk), yes(WireOnDesk), no(GreenKeyUp), yes(DigitBoxOpen)};
        case WallZeroStandWireAndGreenKeyTakenBoxOpen:
            return {no(CupOnDesk), no(WireOnDesk), no(GreenKeyUp), yes(DigitBoxOpen)};
        // In the wall-one and wall-two pictures, a lifted pillow claims BatteryThere and a lowered
        // one claims KeyOnPillow, so no list claims both.
        case WallOneGreenKeyTakenKanaOpenPillowUpBatteryTaken:
            return {no(GreenKeyUp), yes(KanaBoxIsOpen), yes(PillowLifted), no(BatteryThere)};
        case WallOneGreenKeyTakenKanaOpenPillowUp:
            return {no(GreenKeyUp), yes(KanaBoxIsOpen), yes(PillowLifted), yes(BatteryThere)};
        case WallOneGreenKeyTakenKanaOpenKeyOnPillow:
            return {no(GreenKeyUp), yes(KanaBoxIsOpen), no(PillowLifted), yes(KeyOnPillow)};
        case WallOneGreenKeyTakenKanaOpen:
            return {no(GreenKeyUp), yes(KanaBoxIsOpen), no(PillowLifted), no(KeyOnPillow)};
        case WallOneKanaOpenPillowUpBatteryTaken:
            return {yes(GreenKeyUp), yes(KanaBoxIsOpen), yes(PillowLifted), no(BatteryThere)};
        case WallOneKanaOpenPillowUp:
            return {yes(GreenKeyUp), yes(KanaBoxIsOpen), yes(PillowLifted), yes(BatteryThere)};
        case WallOneKanaOpenKeyOnPillow:
            return {yes(GreenKeyUp), yes(KanaBoxIsOpen), no(PillowLifted), yes(KeyOnPillow)};
        case WallOneKanaOpen:
            return {yes(GreenKeyUp), yes(KanaBoxIsOpen), no(PillowLifted), no(KeyOnPillow)};
        case WallOneGreenKeyTakenPillowUpBatteryTaken:
            return {no(GreenKeyUp), no(KanaBoxIsOpen), yes(PillowLifted), no(BatteryThere)};
        case WallOneGreenKeyTakenPillowUp:
            return {no(GreenKeyUp), no(KanaBoxIsOpen), yes(PillowLifted), yes(BatteryThere)};
        case WallOneGreenKeyTakenKeyOnPillow:
            return {no(GreenKeyUp), no(KanaBoxIsOpen), no(PillowLifted), yes(KeyOnPillow)};
        case WallOneGreenKeyTaken:
            return {no(GreenKeyUp), no(KanaBoxIsOpen), no(PillowLifted), no(KeyOnPillow)};
        case WallOnePillowUpBatteryTaken:
            return {yes(GreenKeyUp), no(KanaBoxIsOpen), yes(PillowLifted), no(BatteryThere)};
        case WallOnePillowUp:
            return {yes(GreenKeyUp), no(KanaBoxIsOpen), yes(PillowLifted), yes(BatteryThere)};
        case WallOneKeyOnPillow:
            return {yes(GreenKeyUp), no(KanaBoxIsOpen), no(PillowLifted), yes(KeyOnPillow)};
        case WallOne:
            return {yes(GreenKeyUp), no(KanaBoxIsOpen), no(PillowLifted), no(KeyOnPillow)};
        // These pictures claim both the string cut and the upper cupboard open. This matches
        // needs, which puts StringCut before Zoom16.
        case WallTwoCupboardOpenKanaOpenPillowUpBatteryTaken:
            return {yes(StringIsCut), yes(KanaBoxIsOpen), yes(UpperOpen), yes(PillowLifted),
                    no(BatteryThere)};
        case WallTwoCupboardOpenKanaOpenPillowUp:
            return {yes(StringIsCut), yes(KanaBoxIsOpen), yes(UpperOpen), yes(PillowLifted),
                    yes(BatteryThere)};
        case WallTwoCupboardOpenKanaOpenKeyOnPillow:
            return {yes(StringIsCut), yes(KanaBoxIsOpen), yes(UpperOpen), no(PillowLifted),
                    yes(KeyOnPillow)};
        case WallTwoCupboardOpenKanaOpen:
            return {yes(StringIsCut), yes(KanaBoxIsOpen), yes(UpperOpen), no(PillowLifted),
                    no(KeyOnPillow)};
        case WallTwoCupboardOpenPillowUpBatteryTaken:
            return {yes(StringIsCut), no(KanaBoxIsOpen), yes(UpperOpen), yes(PillowLifted),
                    no(BatteryThere)};
        case WallTwoCupboardOpenPillowUp:
            return {yes(StringIsCut), no(KanaBoxIsOpen), yes(UpperOpen), yes(PillowLifted),
                    yes(BatteryThere)};
        case WallTwoCupboardOpenKeyOnPillow:
            return {yes(StringIsCut), no(KanaBoxIsOpen), yes(UpperOpen), no(PillowLifted),
                    yes(KeyOnPillow)};
        case WallTwoCupboardOpen:
            return {yes(StringIsCut), no(KanaBoxIsOpen), yes(UpperOpen), no(PillowLifted),
                    no(KeyOnPillow)};
        case WallTwoStringCutKanaOpenPillowUpBatteryTaken:
            return {yes(StringIsCut), yes(KanaBoxIsOpen), no(UpperOpen), yes(PillowLifted),
                    no(BatteryThere)};
        case WallTwoStringCutKanaOpenPillowUp:
            return {yes(StringIsCut), yes(KanaBoxIsOpen), no(UpperOpen), yes(PillowLifted),
                    yes(BatteryThere)};
        case WallTwoStringCutKanaOpenKeyOnPillow:
            return {yes(StringIsCut), yes(KanaBoxIsOpen), no(UpperOpen), no(PillowLifted),
                    yes(KeyOnPillow)};
        case WallTwoStringCutKanaOpen:
            return {yes(StringIsCut), yes(KanaBoxIsOpen), no(UpperOpen), no(PillowLifted),
                    no(KeyOnPillow)};
        case WallTwoKanaOpenPillowUpBatteryTaken:
            return {no(StringIsCut), yes(KanaBoxIsOpen), no(UpperOpen), yes(PillowLifted),
                    no(BatteryThere)};
        case WallTwoKanaOpenPillowUp:
            return {no(StringIsCut), yes(KanaBoxIsOpen), no(UpperOpen), yes(PillowLifted),
                    yes(BatteryThere)};
        case WallTwoKanaOpenKeyOnPillow:
            return {no(StringIsCut), yes(KanaBoxIsOpen), no(UpperOpen), no(PillowLifted),
                    yes(KeyOnPillow)};
        case WallTwoKanaOpen:
            return {no(StringIsCut), yes(KanaBoxIsOpen), no(UpperOpen), no(PillowLifted),
                    no(KeyOnPillow)};
        case WallTwoStringCutPillowUpBatteryTaken:
            return {yes(StringIsCut), no(KanaBoxIsOpen), no(UpperOpen), yes(PillowLifted),
                    no(BatteryThere)};
        case WallTwoStringCutPillowUp:
            return {yes(StringIsCut), no(KanaBoxIsOpen), no(UpperOpen), yes(PillowLifted),
                    yes(BatteryThere)};
        case WallTwoStringCutKeyOnPillow:
            return {yes(StringIsCut), no(KanaBoxIsOpen), no(UpperOpen), no(PillowLifted),
                    yes(KeyOnPillow)};
        case WallTwoStringCut:
            return {yes(StringIsCut), no(KanaBoxIsOpen), no(UpperOpen), no(PillowLifted),
                    no(KeyOnPillow)};
        case WallTwoPillowUpBatteryTaken:
            return {no(StringIsCut), no(KanaBoxIsOpen), no(UpperOpen), yes(PillowLifted),
                    no(BatteryThere)};
        case WallTwoPillowUp:
            return {no(StringIsCut), no(KanaBoxIsOpen), no(UpperOpen), yes(PillowLifted),
                    yes(BatteryThere)};
        case WallTwoKeyOnPillow:
            return {no(StringIsCut), no(KanaBoxIsOpen), no(UpperOpen), no(PillowLifted),
                    yes(KeyOnPillow)};
        case WallTwo:
            return {no(StringIsCut), no(KanaBoxIsOpen), no(UpperOpen), no(PillowLifted),
                    no(KeyOnPillow)};
        // Wall three shows the upper cupboard shut in every picture but the cupboard-open one.
        // That picture also claims the string cut and the door unlocked.
        case WallThree:
            return {no(StringIsCut), no(DoorIsUnlocked), no(UpperOpen)};
        case WallThreeDoorUnlocked:
            return {no(StringIsCut), yes(DoorIsUnlocked), no(UpperOpen)};
        case WallThreeDoorUnlockedStringCut:
            return {yes(StringIsCut), yes(DoorIsUnlocked), no(UpperOpen)};
        case WallThreeCupboardOpen:
            return {yes(StringIsCut), yes(DoorIsUnlocked), yes(UpperOpen)};
        // The closed chest claims only the number memo. RedMemoThere is claimed only when the
        // drawer is out.
        case Chest:
            return {no(DrawerOut), yes(NumberMemoThere)};
        case ChestOpen:
            return {yes(DrawerOut), yes(RedMemoThere), yes(NumberMemoThere)};
        case ChestOpenTaken:
            return {yes(DrawerOut), no(RedMemoThere), yes(NumberMemoThere)};
        case ChestMemoTaken:
            return {no(DrawerOut), no(NumberMemoThere)};
        case ChestOpenMemoTaken:
            return {yes(DrawerOut), yes(RedMemoThere), no(NumberMemoThere)};
        case ChestOpenTakenMemoTaken:
            return {yes(DrawerOut), no(RedMemoThere), no(NumberMemoThere)};
        case ChestTop:
            return {yes(NumberMemoThere)};
        case ChestTopTaken:
            return {no(NumberMemoThere)};
        case Desk:
            return {yes(CupOnDesk), yes(PencilInCup), yes(WireOnDesk), no(DigitBoxOpen)};
        case DeskPencilTaken:
            return {yes(CupOnDesk), no(PencilInCup), yes(WireOnDesk), no(DigitBoxOpen)};
        case DeskPencilAndWireTaken:
            return {yes(CupOnDesk), no(PencilInCup), no(WireOnDesk), no(DigitBoxOpen)};
        case DeskWireTaken:
            return {yes(CupOnDesk), yes(PencilInCup), no(WireOnDesk), no(DigitBoxOpen)};
        case DeskStandTaken:
            return {no(CupOnDesk), yes(WireOnDesk), no(DigitBoxOpen)};
        case DeskStandAndWireTaken:
            return {no(CupOnDesk), no(WireOnDesk), no(DigitBoxOpen)};
        case DeskBoxOpen:
            return {yes(CupOnDesk), yes(PencilInCup), yes(WireOnDesk), yes(DigitBoxOpen)};
        case DeskPencilTakenBoxOpen:
            return {yes(CupOnDesk), no(PencilInCup), yes(WireOnDesk), yes(DigitBoxOpen)};
        case DeskPencilAndWireTakenBoxOpen:
            return {yes(CupOnDesk), no(PencilInCup), no(WireOnDesk), yes(DigitBoxOpen)};
        case DeskWireTakenBoxOpen:
            return {yes(CupOnDesk), yes(PencilInCup), no(WireOnDesk), yes(DigitBoxOpen)};
        case DeskStandTakenBoxOpen:
            return {no(CupOnDesk), yes(WireOnDesk), yes(DigitBoxOpen)};
        case DeskStandAndWireTakenBoxOpen:
            return {no(CupOnDesk), no(WireOnDesk), yes(DigitBoxOpen)};
        case LockBox:
            return {no(DigitBoxOpen)};
        case LockBoxOpen:
            return {yes(DigitBoxOpen)};
        // The bed follows the same split as the wall pictures: KeyOnPillow only with the pillow
        // down, BatteryThere only with it up, matching reachable, which rules out the open detail
        // while the key waits.
        case Bed:
            return {no(PillowLifted), no(KeyOnPillow), no(KanaBoxIsOpen)};
        case BedWithKey:
            return {no(PillowLifted), yes(KeyOnPillow), no(KanaBoxIsOpen)};
        case BedOpen:
            return {yes(PillowLifted), yes(BatteryThere), no(KanaBoxIsOpen)};
        case BedOpenTaken:
            return {yes(PillowLifted), no(BatteryThere), no(KanaBoxIsOpen)};
        case BedKanaOpen:
            return {no(PillowLifted), no(KeyOnPillow), yes(KanaBoxIsOpen)};
        case BedWithKeyKanaOpen:
            return {no(PillowLifted), yes(KeyOnPillow), yes(KanaBoxIsOpen)};
        case BedOpenKanaOpen:
            return {yes(PillowLifted), yes(BatteryThere), yes(KanaBoxIsOpen)};
        case BedOpenTakenKanaOpen:
            return {yes(PillowLifted), no(BatteryThere), yes(KanaBoxIsOpen)};
        case BehindBed:
            return {yes(CapsuleThere)};
        case BehindBedTaken:
            return {no(CapsuleThere)};
        case UpperCupboardTied:
            return {no(StringIsCut)};
        case UpperCupboardCut:
            return {yes(StringIsCut), no(UpperOpen)};
        case UpperCupboardOpen:
            return {yes(StringIsCut), yes(UpperOpen)};
        case LowerCupboard:
            return {no(LowerOpen)};
        case LowerCupboardOpen:
            return {yes(LowerOpen)};
        case TinInside:
            return {yes(LooseNote)};
        case TinInsideTaken:
            return {no(LooseNote)};
        case InnerDoor:
            return {no(DoorIsUnlocked)};
        case InnerDoorUnlocked:
            return {yes(DoorIsUnlocked)};
        case Ceiling:
            return {yes(GreenKeyUp)};
        case CeilingTaken:
            return {no(GreenKeyUp)};
        case SoundMachine:
            return {no(RadioPowered)};
        case SoundMachinePowered:
            return {yes(RadioPowered)};
        case KanaBox:
            return {no(KanaBoxIsOpen)};
        case KanaBoxOpen:
            return {yes(KanaBoxIsOpen), yes(DyeThere)};
        case KanaBoxOpenDyeTaken:
            return {yes(KanaBoxIsOpen), no(DyeThere)};
        // The lock's open pictures claim the same facts as the box's open ones.
        case KanaLockOpen:
            return {yes(KanaBoxIsOpen), yes(DyeThere)};
        case KanaLockOpenTaken:
            return {yes(KanaBoxIsOpen), no(DyeThere)};
        case KitchenWall:
            return {no(WaterRuns)};
        case KitchenWallWaterRunning:
            return {yes(WaterRuns)};
        case BedroomDoorWall:
            return {yes(DoorIsUnlocked)};  // only seen from the far side
        case ToiletWall:
            return {no(ToiletIsOpen)};
        case ToiletWallOpen:
            return {yes(ToiletIsOpen)};
        case EntranceWall:
            // The four entrance pictures cover each pairing of the toilet's padlock with the
            // exit's lock.
            return {no(ToiletIsOpen), no(ExitIsUnlocked)};
        case EntranceWallToiletOpen:
            return {yes(ToiletIsOpen), no(ExitIsUnlocked)};
        case EntranceWallExitUnlocked:
            return {no(ToiletIsOpen), yes(ExitIsUnlocked)};
        case EntranceWallToiletOpenExitUnlocked:
            return {yes(ToiletIsOpen), yes(ExitIsUnlocked)};
        case Tap:
            return {no(WaterRuns)};
        case TapRunning:
            return {yes(WaterRuns)};
        case StoveCupboard:
            return {no(StoveDoorsOpen)};
        case StoveCupboardOpen:
            return {yes(StoveDoorsOpen), yes(ScissorsThere)};
        case StoveCupboardOpenTaken:
            return {yes(StoveDoorsOpen), no(ScissorsThere)};
        case DishCabinet:
            return {no(DishDoorsOpen)};
        case DishCabinetOpen:
            return {yes(DishDoorsOpen)};
        case ToiletShelf:
            return {no(ShelfClose), yes(PliersThere)};
        case ToiletShelfOpen:
            return {yes(ShelfClose), yes(PliersThere)};
        case ToiletShelfPliersTaken:
            return {no(ShelfClose), no(PliersThere)};
        case ToiletShelfOpenPliersTaken:
            return {yes(ShelfClose), no(PliersThere)};
        case CisternLid:
            return {yes(PliersThere)};
        case CisternLidTaken:
            return {no(PliersThere)};
        case ExitDoor:
            return {no(ExitIsUnlocked), yes(HammerThere)};
        case ExitDoorOpen:
            return {yes(ExitIsUnlocked), yes(HammerThere)};
        case ExitDoorHammerTaken:
            return {no(ExitIsUnlocked), no(HammerThere)};
        case ExitDoorOpenHammerTaken:
            return {yes(ExitIsUnlocked), no(HammerThere)};
        // Two pictures share each of these claim lists: both show only whether the hammer is
        // there.
        case ShoeDrawer:
        case ShoeCabinet:
            return {yes(HammerThere)};
        case ShoeDrawerTaken:
        case ShoeCabinetHammerTaken:
            return {no(HammerThere)};
        default:
            return {};  // a picture that looks the same in every state
    }
}

// Collects a view's choices in order, up to and including the one marked last, so that the knobs
// of every candidate picture are gathered.
std::vector<const PictureChoice*> choicesOf(View view) {
    std::vector<const PictureChoice*> out;
    for (const PictureChoice& choice : pictureRules[indexOf(view)]) {
        out.push_back(&choice);
        if (choice.last) break;
    }
    return out;
}

}  // namespace

// For each view, enumerates every combination of the knobs its candidate pictures read and
// completes each with what must come before it. States the player cannot reach, or in which the
// view cannot be seen, are skipped; for the rest, each fact the chosen picture claims is checked.
// A view whose pictures read five knobs runs 32 combinations.
TEST(ViewPictures, ShowNothingThatContradictsTheState) {
    // A mask with all 29 knob bits set.
    constexpr Knobs all = (1u << KnobCount) - 1;
    for (int n = 0; n < ViewCount; ++n) {
        const View view = viewAt(n);
        // The knobs that the view's pictures show; every state of them.
        Knobs shown = 0;
        // The union of the knobs read by every fact of every picture the view may choose.
        for (const PictureChoice* choice : choicesOf(view))
            for (const Shown& s : shows(view, choice->picture)) shown |= s.fact->reads;
        std::vector<Knob> knobs;
        for (int k = 0; k < KnobCount; ++k)
            if (shown & bit(static_cast<Knob>(k))) knobs.push_back(static_cast<Knob>(k));
        // knobs holds at most 29 entries, so 1u << knobs.size() stays within unsigned. Bit i of
        // combo turns on knobs[i].
        for (unsigned combo = 0; combo < (1u << knobs.size()); ++combo) {
            Knobs state = 0;
            for (std::size_t i = 0; i < knobs.size(); ++i)
                if (combo & (1u << i)) state |= bit(knobs[i]);
            // The completion may set knobs outside shown, for example DigitSolved under KeyTaken;
            // applyKnobs sets those too.
            state = withWhatCameBefore(state);
            if (!reachable(state) || !canSee(view, state)) continue;
            applyKnobs(state);
            // chosenPicture returns a reference into pictureRules. It is kept so that the second
            // choice below can be compared by address.
            const PictureChoice& choice = chosenPicture(view);
            for (const Shown& s : shows(view, choice.picture))
                EXPECT_EQ(s.fact->holds(state), s.value)
                    << "view " << n << " shows picture " << choice.picture << " with "
                    << s.fact->name << (s.value ? "" : " not") << " in state " << std::hex << state;
            // Nothing the pictures do not show decides which one is chosen.
            applyKnobs(state | (all & ~shown));
            // Setting every knob the pictures do not read must leave the same choice selected.
            // That widened state is neither completed nor checked for reachability; only the
            // choice's address is compared.
            EXPECT_EQ(&chosenPicture(view), &choice)
                << "view " << n << ": another part of the state changes its picture";
        }
    }
}
