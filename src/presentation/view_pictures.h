// The picture of the current view, chosen from the game state.
#pragma once

#include <array>

#include "presentation/dial_faces.h"
#include "presentation/picture_numbers.h"
#include "room/conditions.h"
#include "room/game_state.h"

using ViewDrawer = void (*)();

// One choice of a view's picture rule: when `when` holds (or, for the last
// choice, `when` is null: otherwise), the view shows picture `picture`, or is
// drawn by `face` (the dial locks draw their own faces).
struct PictureChoice {
    Condition when;
    int picture;
    ViewDrawer face;
    bool last;  // the "otherwise" that ends the row (told apart without
                // comparing function pointers, which sanitizer builds cannot
                // do at compile time)
};
constexpr int MaxChoices = 24;
using PictureRule = std::array<PictureChoice, MaxChoices>;

// The "picture" of a choice that draws a face.
constexpr int NoPicture = -1;

// The table is written in these.
constexpr PictureChoice show(Condition when, int picture) {
    return {when, picture, nullptr, false};
}
constexpr PictureChoice otherwise(int picture) { return {nullptr, picture, nullptr, true}; }
constexpr PictureChoice dials(Condition when, ViewDrawer face) {
    return {when, NoPicture, face, false};
}
constexpr PictureChoice otherwiseDials(ViewDrawer face) { return {nullptr, NoPicture, face, true}; }

// Per view, its choices in the order they are tested; the row ends at the
// first choice without a condition. Where a picture would show a state that
// no longer holds (a lock that came open, a door unlocked, a thing taken that
// is seen from afar), a variant drawn for that state comes first in the row;
// the choices after it are the view's plain pictures.
namespace view_pictures {
using enum ItemId;
inline constexpr auto pictureRules = std::to_array<PictureRule>({
    // The green key shows at the ceiling light's edge until it is taken.
    // The box of the digit lock on the desk stands open once solved. The pen
    // stand with the pencil in it and the wire on the desk show as the
    // desk's close view has them (the pencil only while the stand is there).
    /*  0 */
    {show(All<Set<&G::digitLockSolved>, Taken<Cup>, Taken<Wire>, Taken<GreenKey>>,
          pic::WallZeroStandWireAndGreenKeyTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Cup>, Taken<GreenKey>>,
          pic::WallZeroStandAndGreenKeyTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Pencil>, Taken<Wire>, Taken<GreenKey>>,
          pic::WallZeroPencilWireAndGreenKeyTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Pencil>, Taken<GreenKey>>,
          pic::WallZeroPencilAndGreenKeyTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Wire>, Taken<GreenKey>>,
          pic::WallZeroWireAndGreenKeyTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<GreenKey>>, pic::WallZeroGreenKeyTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Cup>, Taken<Wire>>,
          pic::WallZeroStandAndWireTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Cup>>, pic::WallZeroStandTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Pencil>, Taken<Wire>>,
          pic::WallZeroPencilAndWireTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Pencil>>, pic::WallZeroPencilTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Wire>>, pic::WallZeroWireTakenBoxOpen),
     show(Set<&G::digitLockSolved>, pic::WallZeroBoxOpen),
     show(All<Taken<Cup>, Taken<Wire>, Taken<GreenKey>>, pic::WallZeroStandWireAndGreenKeyTaken),
     show(All<Taken<Cup>, Taken<GreenKey>>, pic::WallZeroStandAndGreenKeyTaken),
     show(All<Taken<Pencil>, Taken<Wire>, Taken<GreenKey>>,
          pic::WallZeroPencilWireAndGreenKeyTaken),
     show(All<Taken<Pencil>, Taken<GreenKey>>, pic::WallZeroPencilAndGreenKeyTaken),
     show(All<Taken<Wire>, Taken<GreenKey>>, pic::WallZeroWireAndGreenKeyTaken),
     show(Taken<GreenKey>, pic::WallZeroGreenKeyTaken),
     show(All<Taken<Cup>, Taken<Wire>>, pic::WallZeroStandAndWireTaken),
     show(Taken<Cup>, pic::WallZeroStandTaken),
     show(All<Taken<Pencil>, Taken<Wire>>, pic::WallZeroPencilAndWireTaken),
     show(Taken<Pencil>, pic::WallZeroPencilTaken),
     show(Taken<Wire>, pic::WallZeroWireTaken),
     otherwise(pic::WallZero)},
    // The kana box on the bed's headboard stands open once solved; the
    // corner cupboard's upper doors stand open while its detail is shown.
    // Walls 1 and 2 see the bed's pillow: the key lying on it, or the pillow
    // lifted with the battery under it until that is taken.
    /*  1 */
    {show(All<Set<&G::kanaLockSolved>, Taken<GreenKey>, Set<&G::zoom10>, Taken<Battery>>,
          pic::WallOneGreenKeyTakenKanaOpenPillowUpBatteryTaken),
     show(All<Set<&G::kanaLockSolved>, Taken<GreenKey>, Set<&G::zoom10>>,
          pic::WallOneGreenKeyTakenKanaOpenPillowUp),
     show(All<Set<&G::kanaLockSolved>, Taken<GreenKey>, Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::WallOneGreenKeyTakenKanaOpenKeyOnPillow),
     show(All<Set<&G::kanaLockSolved>, Taken<GreenKey>>, pic::WallOneGreenKeyTakenKanaOpen),
     show(All<Set<&G::kanaLockSolved>, Set<&G::zoom10>, Taken<Battery>>,
          pic::WallOneKanaOpenPillowUpBatteryTaken),
     show(All<Set<&G::kanaLockSolved>, Set<&G::zoom10>>, pic::WallOneKanaOpenPillowUp),
     show(All<Set<&G::kanaLockSolved>, Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::WallOneKanaOpenKeyOnPillow),
     show(Set<&G::kanaLockSolved>, pic::WallOneKanaOpen),
     show(All<Taken<GreenKey>, Set<&G::zoom10>, Taken<Battery>>,
          pic::WallOneGreenKeyTakenPillowUpBatteryTaken),
     show(All<Taken<GreenKey>, Set<&G::zoom10>>, pic::WallOneGreenKeyTakenPillowUp),
     show(All<Taken<GreenKey>, Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::WallOneGreenKeyTakenKeyOnPillow),
     show(Taken<GreenKey>, pic::WallOneGreenKeyTaken),
     show(All<Set<&G::zoom10>, Taken<Battery>>, pic::WallOnePillowUpBatteryTaken),
     show(Set<&G::zoom10>, pic::WallOnePillowUp),
     show(All<Set<&G::digitLockSolved>, NotTaken<Key>>, pic::WallOneKeyOnPillow),
     otherwise(pic::WallOne)},
    /*  2 */
    {show(All<Set<&G::stringCut>, Set<&G::zoom16>, Set<&G::kanaLockSolved>, Set<&G::zoom10>,
              Taken<Battery>>,
          pic::WallTwoCupboardOpenKanaOpenPillowUpBatteryTaken),
     show(All<Set<&G::stringCut>, Set<&G::zoom16>, Set<&G::kanaLockSolved>, Set<&G::zoom10>>,
          pic::WallTwoCupboardOpenKanaOpenPillowUp),
     show(All<Set<&G::stringCut>, Set<&G::zoom16>, Set<&G::kanaLockSolved>,
              Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::WallTwoCupboardOpenKanaOpenKeyOnPillow),
     show(All<Set<&G::stringCut>, Set<&G::zoom16>, Set<&G::kanaLockSolved>>,
          pic::WallTwoCupboardOpenKanaOpen),
     show(All<Set<&G::stringCut>, Set<&G::zoom16>, Set<&G::zoom10>, Taken<Battery>>,
          pic::WallTwoCupboardOpenPillowUpBatteryTaken),
     show(All<Set<&G::stringCut>, Set<&G::zoom16>, Set<&G::zoom10>>,
          pic::WallTwoCupboardOpenPillowUp),
     show(All<Set<&G::stringCut>, Set<&G::zoom16>, Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::WallTwoCupboardOpenKeyOnPillow),
     show(All<Set<&G::stringCut>, Set<&G::zoom16>>, pic::WallTwoCupboardOpen),
     show(All<Set<&G::stringCut>, Set<&G::kanaLockSolved>, Set<&G::zoom10>, Taken<Battery>>,
          pic::WallTwoStringCutKanaOpenPillowUpBatteryTaken),
     show(All<Set<&G::stringCut>, Set<&G::kanaLockSolved>, Set<&G::zoom10>>,
          pic::WallTwoStringCutKanaOpenPillowUp),
     show(All<Set<&G::stringCut>, Set<&G::kanaLockSolved>, Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::WallTwoStringCutKanaOpenKeyOnPillow),
     show(All<Set<&G::stringCut>, Set<&G::kanaLockSolved>>, pic::WallTwoStringCutKanaOpen),
     show(All<Set<&G::kanaLockSolved>, Set<&G::zoom10>, Taken<Battery>>,
          pic::WallTwoKanaOpenPillowUpBatteryTaken),
     show(All<Set<&G::kanaLockSolved>, Set<&G::zoom10>>, pic::WallTwoKanaOpenPillowUp),
     show(All<Set<&G::kanaLockSolved>, Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::WallTwoKanaOpenKeyOnPillow),
     show(Set<&G::kanaLockSolved>, pic::WallTwoKanaOpen),
     show(All<Set<&G::stringCut>, Set<&G::zoom10>, Taken<Battery>>,
          pic::WallTwoStringCutPillowUpBatteryTaken),
     show(All<Set<&G::stringCut>, Set<&G::zoom10>>, pic::WallTwoStringCutPillowUp),
     show(All<Set<&G::stringCut>, Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::WallTwoStringCutKeyOnPillow),
     show(Set<&G::stringCut>, pic::WallTwoStringCut),
     show(All<Set<&G::zoom10>, Taken<Battery>>, pic::WallTwoPillowUpBatteryTaken),
     show(Set<&G::zoom10>, pic::WallTwoPillowUp),
     show(All<Set<&G::digitLockSolved>, NotTaken<Key>>, pic::WallTwoKeyOnPillow),
     otherwise(pic::WallTwo)},
    // The string is cut with scissors from the next room, so it is only ever
    // cut once the door stands unlocked.
    /*  3 */
    {show(All<Set<&G::stringCut>, Set<&G::zoom16>>, pic::WallThreeCupboardOpen),
     show(Set<&G::stringCut>, pic::WallThreeDoorUnlockedStringCut),
     show(Set<&G::innerDoorUnlocked>, pic::WallThreeDoorUnlocked), otherwise(pic::WallThree)},
    // The number memo lies on the chest's top, which the chest's pictures
    // show too.
    /*  4 */
    {show(All<Clear<&G::zoom4>, Taken<NumberMemo>>, pic::ChestMemoTaken),
     show(Clear<&G::zoom4>, pic::Chest),
     show(All<Taken<RedMemo>, Taken<NumberMemo>>, pic::ChestOpenTakenMemoTaken),
     show(Taken<NumberMemo>, pic::ChestOpenMemoTaken), show(Taken<RedMemo>, pic::ChestOpenTaken),
     otherwise(pic::ChestOpen)},
    /*  5 */ {show(Taken<NumberMemo>, pic::ChestTopTaken), otherwise(pic::ChestTop)},
    // The pen stand (the Cup) holds the Pencil: the Pencil only matters
    // while the stand is still on the desk.
    // Once the digit lock is solved, the box on the desk stands open.
    /*  6 */
    {show(All<Set<&G::digitLockSolved>, Taken<Cup>, Taken<Wire>>,
          pic::DeskStandAndWireTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Cup>>, pic::DeskStandTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Pencil>, Taken<Wire>>,
          pic::DeskPencilAndWireTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Pencil>>, pic::DeskPencilTakenBoxOpen),
     show(All<Set<&G::digitLockSolved>, Taken<Wire>>, pic::DeskWireTakenBoxOpen),
     show(Set<&G::digitLockSolved>, pic::DeskBoxOpen),
     show(All<Taken<Cup>, Taken<Wire>>, pic::DeskStandAndWireTaken),
     show(Taken<Cup>, pic::DeskStandTaken),
     show(All<Taken<Pencil>, Taken<Wire>>, pic::DeskPencilAndWireTaken),
     show(Taken<Pencil>, pic::DeskPencilTaken), show(Taken<Wire>, pic::DeskWireTaken),
     otherwise(pic::Desk)},
    /*  7 */ {show(Set<&G::digitLockSolved>, pic::LockBoxOpen), otherwise(pic::LockBox)},
    /*  8 */ {otherwiseDials(drawDigitLock)},
    /*  9 */ {otherwise(pic::UnderDesk)},
    // The bed's detail shows the Battery; the Key lies on the bed once the
    // digit lock is solved, until it is taken. The kana box on the headboard
    // stands open once its lock is solved.
    /* 10 */
    {show(All<Set<&G::kanaLockSolved>, Set<&G::zoom10>, Taken<Battery>>, pic::BedOpenTakenKanaOpen),
     show(All<Set<&G::kanaLockSolved>, Set<&G::zoom10>>, pic::BedOpenKanaOpen),
     show(All<Set<&G::kanaLockSolved>, Set<&G::digitLockSolved>, NotTaken<Key>>,
          pic::BedWithKeyKanaOpen),
     show(Set<&G::kanaLockSolved>, pic::BedKanaOpen),
     show(All<Set<&G::zoom10>, Taken<Battery>>, pic::BedOpenTaken),
     show(Set<&G::zoom10>, pic::BedOpen),
     show(All<Set<&G::digitLockSolved>, NotTaken<Key>>, pic::BedWithKey), otherwise(pic::Bed)},
    /* 11 */ {otherwise(pic::BedFoot)},
    /* 12 */ {otherwise(pic::UnderBed)},
    /* 13 */ {show(Taken<Capsule>, pic::BehindBedTaken), otherwise(pic::BehindBed)},
    /* 14 */ {otherwise(pic::Window)},
    /* 15 */ {otherwise(pic::MouseHole)},
    /* 16 */
    {show(Clear<&G::stringCut>, pic::UpperCupboardTied),
     show(Set<&G::zoom16>, pic::UpperCupboardOpen), otherwise(pic::UpperCupboardCut)},
    /* 17 */ {show(Set<&G::zoom17>, pic::LowerCupboardOpen), otherwise(pic::LowerCupboard)},
    /* 18 */ {show(Taken<Banknote>, pic::TinInsideTaken), otherwise(pic::TinInside)},
    /* 19 */ {show(Set<&G::innerDoorUnlocked>, pic::InnerDoorUnlocked), otherwise(pic::InnerDoor)},
    /* 20 */ {show(Taken<GreenKey>, pic::CeilingTaken), otherwise(pic::Ceiling)},
    /* 21 */
    {show(Set<&G::soundMachinePowered>, pic::SoundMachinePowered), otherwise(pic::SoundMachine)},
    /* 22 */
    {show(All<Set<&G::kanaLockSolved>, Taken<Dye>>, pic::KanaBoxOpenDyeTaken),
     show(Set<&G::kanaLockSolved>, pic::KanaBoxOpen), otherwise(pic::KanaBox)},
    /* 23 */
    {dials(Clear<&G::kanaLockSolved>, drawKanaLock), show(Taken<Dye>, pic::KanaLockOpenTaken),
     otherwise(pic::KanaLockOpen)},
    /* 24 */
    {show(Set<&G::waterRunning>, pic::KitchenWallWaterRunning), otherwise(pic::KitchenWall)},
    /* 25 */ {otherwise(pic::BedroomDoorWall)},
    /* 26 */ {show(Set<&G::greenLockOpen>, pic::ToiletWallOpen), otherwise(pic::ToiletWall)},
    // The exit door's lock lamp, red while shut and green once unlocked,
    // shows from across the hall too.
    /* 27 */
    {show(All<Set<&G::greenLockOpen>, Set<&G::exitUnlocked>>,
          pic::EntranceWallToiletOpenExitUnlocked),
     show(Set<&G::exitUnlocked>, pic::EntranceWallExitUnlocked),
     show(Set<&G::greenLockOpen>, pic::EntranceWallToiletOpen), otherwise(pic::EntranceWall)},
    /* 28 */ {otherwise(pic::Stove)},
    /* 29 */ {otherwise(pic::RangeHood)},
    /* 30 */ {show(Set<&G::waterRunning>, pic::TapRunning), otherwise(pic::Tap)},
    /* 31 */
    {show(Clear<&G::zoom31>, pic::StoveCupboard),
     show(Taken<Scissors>, pic::StoveCupboardOpenTaken), otherwise(pic::StoveCupboardOpen)},
    /* 32 */ {show(Set<&G::zoom32>, pic::DishCabinetOpen), otherwise(pic::DishCabinet)},
    /* 33 */ {otherwise(pic::Toilet)},
    // The pliers lie on the cistern lid, which the shelf's pictures show
    // along their bottom; the hammer lies in the shoe cabinet's open drawer,
    // seen from its own view and beside the exit door.
    /* 34 */
    {show(All<Set<&G::zoom34>, Taken<Pliers>>, pic::ToiletShelfOpenPliersTaken),
     show(Taken<Pliers>, pic::ToiletShelfPliersTaken), show(Set<&G::zoom34>, pic::ToiletShelfOpen),
     otherwise(pic::ToiletShelf)},
    /* 35 */ {show(Taken<Pliers>, pic::CisternLidTaken), otherwise(pic::CisternLid)},
    /* 36 */ {otherwise(pic::Shoes)},
    /* 37 */
    {show(All<Set<&G::exitUnlocked>, Taken<Hammer>>, pic::ExitDoorOpenHammerTaken),
     show(Taken<Hammer>, pic::ExitDoorHammerTaken), show(Set<&G::exitUnlocked>, pic::ExitDoorOpen),
     otherwise(pic::ExitDoor)},
    /* 38 */ {show(Taken<Hammer>, pic::ShoeCabinetHammerTaken), otherwise(pic::ShoeCabinet)},
    /* 39 */ {show(Taken<Hammer>, pic::ShoeDrawerTaken), otherwise(pic::ShoeDrawer)},
    /* 40 */ {otherwise(pic::CabinetTop)},
});
}  // namespace view_pictures
using view_pictures::pictureRules;
static_assert(pictureRules.size() == ViewCount, "pictureRules: one row per view");

// Every row ends with a choice without condition, and every view picture is
// shown by exactly one choice of one view.
consteval bool everyPictureOnce() {
    std::array<int, ViewPictureCount> shown{};
    for (const PictureRule& rule : pictureRules) {
        bool ended = false;
        for (const PictureChoice& choice : rule) {
            if (choice.picture != NoPicture) {
                if (choice.picture < 0 || choice.picture >= ViewPictureCount) return false;
                ++shown[static_cast<std::size_t>(choice.picture)];
            }
            if (choice.last) {
                ended = true;
                break;
            }
        }
        if (!ended) return false;
    }
    for (int n : shown)
        if (n != 1) return false;
    return true;
}
static_assert(everyPictureOnce());

// The choice that view v's rule makes in the current game state.
const PictureChoice& chosenPicture(View view);
// Draws the current view's chosen picture (or face) into the view area.
void drawViewPicture();
