// Every picture of the kitchen-and-entrance room: one row per picture file,
// naming the view's painter and the switches of that variant.
#include <array>
#include <string>

#include "pictures.h"
#include "presentation/picture_numbers.h"
#include "room_two_views.h"
#include "view_table.h"

namespace {

using namespace roomtwo;

// Shared switch sets for the rows below. Each designated initializer sets only the fields it names
// and leaves every other field at its default, so kPlain is the base, all-default variant.
constexpr Switches kPlain{};
constexpr Switches kTaken{.taken = true};
constexpr Switches kOpen{.open = true};
constexpr Switches kRunning{.running = true};
constexpr Switches kDetail{.detail = true};
// Both flags at once, for close views that are opened and emptied: the stove cupboard and the
// toilet shelf each use this for their last variant.
constexpr Switches kDetailTaken{.taken = true, .detail = true};

// std::to_array deduces the length from the braced list, so adding a row needs no count changed
// anywhere. One painter can back several rows: paintEntranceWall has four, covering the
// combinations of open and exitUnlocked. Combinations used only once, such as that last pair or
// taken with open on the exit door, are written inline rather than given a name above.
constexpr auto kPictures = std::to_array<ViewPicture<Switches>>({
    {pic::KitchenWall, paintKitchenWall, kPlain},
    {pic::KitchenWallWaterRunning, paintKitchenWall, kRunning},
    {pic::BedroomDoorWall, paintBedroomDoorWall, kPlain},
    {pic::ToiletWall, paintToiletWall, kPlain},
    {pic::ToiletWallOpen, paintToiletWall, kOpen},
    {pic::EntranceWall, paintEntranceWall, kPlain},
    {pic::EntranceWallToiletOpen, paintEntranceWall, kOpen},
    {pic::EntranceWallExitUnlocked, paintEntranceWall, {.exitUnlocked = true}},
    {pic::EntranceWallToiletOpenExitUnlocked,
     paintEntranceWall,
     {.open = true, .exitUnlocked = true}},
    {pic::Stove, paintStove, kPlain},
    {pic::RangeHood, paintRangeHood, kPlain},
    {pic::Tap, paintTap, kPlain},
    {pic::TapRunning, paintTap, kRunning},
    {pic::StoveCupboard, paintStoveCupboard, kPlain},
    {pic::StoveCupboardOpen, paintStoveCupboard, kDetail},
    {pic::StoveCupboardOpenTaken, paintStoveCupboard, kDetailTaken},
    {pic::DishCabinet, paintDishCabinet, kPlain},
    {pic::DishCabinetOpen, paintDishCabinet, kDetail},
    {pic::Toilet, paintToilet, kPlain},
    {pic::ToiletShelf, paintToiletShelf, kPlain},
    {pic::ToiletShelfOpen, paintToiletShelf, kDetail},
    {pic::ToiletShelfPliersTaken, paintToiletShelf, kTaken},
    {pic::ToiletShelfOpenPliersTaken, paintToiletShelf, kDetailTaken},
    {pic::CisternLid, paintCisternLid, kPlain},
    {pic::CisternLidTaken, paintCisternLid, kTaken},
    {pic::Shoes, paintShoes, kPlain},
    {pic::ExitDoor, paintExitDoor, kPlain},
    {pic::ExitDoorOpen, paintExitDoor, kOpen},
    {pic::ExitDoorHammerTaken, paintExitDoor, kTaken},
    {pic::ExitDoorOpenHammerTaken, paintExitDoor, {.taken = true, .open = true}},
    {pic::ShoeCabinet, paintShoeCabinet, kPlain},
    {pic::ShoeCabinetHammerTaken, paintShoeCabinet, kTaken},
    {pic::ShoeDrawer, paintShoeDrawer, kPlain},
    {pic::ShoeDrawerTaken, paintShoeDrawer, kTaken},
    {pic::CabinetTop, paintCabinetTop, kPlain},
});

}  // namespace

bool drawRoomTwoViews(const std::string& imgDir, const std::string& idDir) {
    // Hands the two directories, kWall and the whole table to drawViews, and returns its result
    // unchanged.
    return drawViews(imgDir, idDir, kWall, kPictures);
}
