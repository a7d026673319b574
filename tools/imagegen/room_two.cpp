// Every picture of the kitchen-and-entrance room: one row per picture file,
// naming the view's painter and the switches of that variant.
#include <array>
#include <cstdio>
#include <string>

#include "pictures.h"
#include "presentation/picture_numbers.h"
#include "room_two_views.h"

namespace {

using namespace roomtwo;

using Painter = void (*)(cairo_t*, const Switches&);

struct ViewPicture {
    int number;  // img/view/NNN.jpg, a pic:: name
    Painter paint;
    Switches switches;
};

constexpr Switches kPlain{};
constexpr Switches kTaken{.taken = true};
constexpr Switches kOpen{.open = true};
constexpr Switches kRunning{.running = true};
constexpr Switches kDetail{.detail = true};
constexpr Switches kDetailTaken{.taken = true, .detail = true};

constexpr std::array<ViewPicture, 28> kPictures{{
    {pic::KitchenWall, paintKitchenWall, kPlain},
    {pic::KitchenWallWaterRunning, paintKitchenWall, kRunning},
    {pic::BedroomDoorWall, paintBedroomDoorWall, kPlain},
    {pic::ToiletWall, paintToiletWall, kPlain},
    {pic::ToiletWallOpen, paintToiletWall, kOpen},
    {pic::EntranceWall, paintEntranceWall, kPlain},
    {pic::EntranceWallToiletOpen, paintEntranceWall, kOpen},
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
    {pic::CisternLid, paintCisternLid, kPlain},
    {pic::CisternLidTaken, paintCisternLid, kTaken},
    {pic::Shoes, paintShoes, kPlain},
    {pic::ExitDoor, paintExitDoor, kPlain},
    {pic::ExitDoorOpen, paintExitDoor, kOpen},
    {pic::ShoeCabinet, paintShoeCabinet, kPlain},
    {pic::ShoeDrawer, paintShoeDrawer, kPlain},
    {pic::ShoeDrawerTaken, paintShoeDrawer, kTaken},
    {pic::CabinetTop, paintCabinetTop, kPlain},
}};
static_assert(kPictures.size() == 28);

}  // namespace

bool drawRoomTwoViews(const std::string& imgDir) {
    for (const ViewPicture& picture : kPictures) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 400);
        cairo_t* cr = cairo_create(surface);
        fillRect(cr, 0, 0, 800, 400, rgb(0xFFFFFF));
        picture.paint(cr, picture.switches);
        cairo_destroy(cr);
        char name[32];
        std::snprintf(name, sizeof name, "/view/%03d.jpg", picture.number % 1000);
        bool ok = writeJpeg(surface, imgDir + name);
        cairo_surface_destroy(surface);
        if (!ok) return false;
    }
    return true;
}
