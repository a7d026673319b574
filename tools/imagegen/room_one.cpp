// Every picture of the bedroom: one row per picture file, naming the view's
// painter and the switches of that variant.
#include <array>
#include <string>

#include "pictures.h"
#include "presentation/picture_numbers.h"
#include "room_one_views.h"
#include "view_table.h"

namespace {

using namespace room_one;

// These are presets for the common variants. Any field a preset does not name keeps its default,
// and kPlain names none.
constexpr Switches kPlain{};
constexpr Switches kTaken{.taken = true};
// The open switch means something different for each painter. It opens the box on wall zero and
// the desk, the kana lock on walls one and two and on the bed, and the door on wall three and the
// inner door.
constexpr Switches kOpen{.open = true};
// The detail switch also depends on the painter. It opens the chest, the bed or the lower
// cupboard, and the upper cupboard on walls two and three. Each row with the upper cupboard open
// also sets stringCut.
constexpr Switches kDetail{.detail = true};
// Designated initializers must name fields in the order they are declared. This is why taken comes
// before detail here and why every row keeps one shared field order.
constexpr Switches kDetailTaken{.taken = true, .detail = true};

// std::to_array sizes the table from its rows. Each row pairs one picture number with the painter
// that draws it and the switches for that variant, so one painter serves every variant of its
// view. A view number named by no row here gets a file only if another family draws it; otherwise
// main's check reports it. CeilingTaken uses greenKeyTaken, the same switch the walls use.
constexpr auto kPictures = std::to_array<ViewPicture<Switches>>({
    // The walls.
    {pic::WallZero, paintWallZero, kPlain},
    {pic::WallZeroStandTaken, paintWallZero, {.standTaken = true}},
    {pic::WallZeroGreenKeyTaken, paintWallZero, {.greenKeyTaken = true}},
    {pic::WallZeroStandAndGreenKeyTaken,
     paintWallZero,
     {.standTaken = true, .greenKeyTaken = true}},
    {pic::WallZeroBoxOpen, paintWallZero, kOpen},
    {pic::WallZeroStandTakenBoxOpen, paintWallZero, {.standTaken = true, .open = true}},
    {pic::WallZeroGreenKeyTakenBoxOpen, paintWallZero, {.greenKeyTaken = true, .open = true}},
    {pic::WallZeroStandAndGreenKeyTakenBoxOpen,
     paintWallZero,
     {.standTaken = true, .greenKeyTaken = true, .open = true}},
    {pic::WallOne, paintWallOne, kPlain},
    {pic::WallOneKanaOpen, paintWallOne, kOpen},
    {pic::WallOneGreenKeyTakenKanaOpen, paintWallOne, {.greenKeyTaken = true, .open = true}},
    {pic::WallOneGreenKeyTaken, paintWallOne, {.greenKeyTaken = true}},
    {pic::WallTwo, paintWallTwo, kPlain},
    {pic::WallTwoStringCut, paintWallTwo, {.stringCut = true}},
    {pic::WallTwoKanaOpen, paintWallTwo, kOpen},
    {pic::WallTwoStringCutKanaOpen, paintWallTwo, {.open = true, .stringCut = true}},
    {pic::WallTwoCupboardOpen, paintWallTwo, {.stringCut = true, .detail = true}},
    {pic::WallTwoCupboardOpenKanaOpen,
     paintWallTwo,
     {.open = true, .stringCut = true, .detail = true}},
    {pic::WallThree, paintWallThree, kPlain},
    {pic::WallThreeDoorUnlocked, paintWallThree, kOpen},
    {pic::WallThreeDoorUnlockedStringCut, paintWallThree, {.open = true, .stringCut = true}},
    {pic::WallThreeCupboardOpen, paintWallThree, {.open = true, .stringCut = true, .detail = true}},
    // The chest of drawers and the desk.
    {pic::Chest, paintChest, kPlain},
    {pic::ChestOpen, paintChest, kDetail},
    {pic::ChestOpenTaken, paintChest, kDetailTaken},
    {pic::ChestMemoTaken, paintChest, {.numberMemoTaken = true}},
    {pic::ChestOpenMemoTaken, paintChest, {.detail = true, .numberMemoTaken = true}},
    {pic::ChestOpenTakenMemoTaken,
     paintChest,
     {.taken = true, .detail = true, .numberMemoTaken = true}},
    {pic::ChestTop, paintChestTop, kPlain},
    {pic::ChestTopTaken, paintChestTop, kTaken},
    {pic::Desk, paintDesk, kPlain},
    {pic::DeskPencilTaken, paintDesk, {.pencilTaken = true}},
    {pic::DeskPencilAndWireTaken, paintDesk, {.pencilTaken = true, .wireTaken = true}},
    {pic::DeskWireTaken, paintDesk, {.wireTaken = true}},
    {pic::DeskStandTaken, paintDesk, {.standTaken = true}},
    {pic::DeskStandAndWireTaken, paintDesk, {.standTaken = true, .wireTaken = true}},
    {pic::DeskBoxOpen, paintDesk, kOpen},
    {pic::DeskPencilTakenBoxOpen, paintDesk, {.pencilTaken = true, .open = true}},
    {pic::DeskPencilAndWireTakenBoxOpen,
     paintDesk,
     {.pencilTaken = true, .wireTaken = true, .open = true}},
    {pic::DeskWireTakenBoxOpen, paintDesk, {.wireTaken = true, .open = true}},
    {pic::DeskStandTakenBoxOpen, paintDesk, {.standTaken = true, .open = true}},
    {pic::DeskStandAndWireTakenBoxOpen,
     paintDesk,
     {.standTaken = true, .wireTaken = true, .open = true}},
    {pic::LockBox, paintLockBox, kPlain},
    {pic::LockBoxOpen, paintLockBox, kOpen},
    {pic::UnderDesk, paintUnderDesk, kPlain},
    // The bed and its headboard.
    {pic::Bed, paintBed, kPlain},
    {pic::BedWithKey, paintBed, {.keyOnPillow = true}},
    {pic::BedOpen, paintBed, kDetail},
    {pic::BedOpenTaken, paintBed, kDetailTaken},
    {pic::BedKanaOpen, paintBed, kOpen},
    {pic::BedWithKeyKanaOpen, paintBed, {.keyOnPillow = true, .open = true}},
    {pic::BedOpenKanaOpen, paintBed, {.open = true, .detail = true}},
    {pic::BedOpenTakenKanaOpen, paintBed, {.taken = true, .open = true, .detail = true}},
    {pic::BedFoot, paintBedFoot, kPlain},
    {pic::UnderBed, paintUnderBed, kPlain},
    {pic::BehindBed, paintBehindBed, kPlain},
    {pic::BehindBedTaken, paintBehindBed, kTaken},
    {pic::SoundMachine, paintSoundMachine, kPlain},
    {pic::SoundMachinePowered, paintSoundMachine, {.powered = true}},
    {pic::KanaBox, paintKanaBox, kPlain},
    {pic::KanaBoxOpen, paintKanaBox, kOpen},
    {pic::KanaBoxOpenDyeTaken, paintKanaBox, {.taken = true, .open = true}},
    {pic::KanaLockOpen, paintKanaLockOpen, kPlain},
    {pic::KanaLockOpenTaken, paintKanaLockOpen, kTaken},
    // The window, the mouse hole and the ceiling.
    {pic::Window, paintWindow, kPlain},
    {pic::MouseHole, paintMouseHole, kPlain},
    {pic::Ceiling, paintCeiling, kPlain},
    {pic::CeilingTaken, paintCeiling, {.greenKeyTaken = true}},
    // The corner cupboard and the door to the next room.
    {pic::UpperCupboardTied, paintUpperCupboard, kPlain},
    {pic::UpperCupboardCut, paintUpperCupboard, {.stringCut = true}},
    {pic::UpperCupboardOpen, paintUpperCupboard, {.stringCut = true, .detail = true}},
    {pic::LowerCupboard, paintLowerCupboard, kPlain},
    {pic::LowerCupboardOpen, paintLowerCupboard, kDetail},
    {pic::TinInside, paintTinInside, kPlain},
    {pic::TinInsideTaken, paintTinInside, kTaken},
    {pic::InnerDoor, paintInnerDoor, kPlain},
    {pic::InnerDoorUnlocked, paintInnerDoor, kOpen},
});

}  // namespace

// Passes both folders, Wall and the whole table to drawViews and returns its result. main chains
// the families with &&, so a false here skips every family after it.
bool drawRoomOneViews(const std::string& imgDir, const std::string& idDir) {
    return drawViews(imgDir, idDir, Wall, kPictures);
}
