// Every picture of the kitchen-and-entrance room: one row per picture file,
// naming the view's painter and the switches of that variant.
#include <array>
#include <cstdio>
#include <string>

#include "pictures.h"
#include "room_two_views.h"

namespace {

using namespace roomtwo;

using Painter = void (*)(cairo_t*, const Switches&);

struct ViewPicture {
    int number;  // img/view/NNN.jpg
    Painter paint;
    Switches switches;
};

constexpr Switches kPlain{};
constexpr Switches kTaken{.taken = true};
constexpr Switches kOpen{.open = true};
constexpr Switches kRunning{.running = true};
constexpr Switches kDetail{.detail = true};
constexpr Switches kDetailTaken{.taken = true, .detail = true};

constexpr std::array<ViewPicture, 26> kPictures{{
    {3, paintKitchenWall, kPlain},    {2, paintBedroomDoorWall, kPlain},
    {17, paintToiletWall, kPlain},    {16, paintToiletWall, kOpen},
    {9, paintEntranceWall, kPlain},   {0, paintStove, kPlain},
    {1, paintRangeHood, kPlain},      {66, paintTap, kPlain},
    {65, paintTap, kRunning},         {8, paintStoveCupboard, kPlain},
    {6, paintStoveCupboard, kDetail}, {7, paintStoveCupboard, kDetailTaken},
    {5, paintDishCabinet, kPlain},    {4, paintDishCabinet, kDetail},
    {18, paintToilet, kPlain},        {22, paintToiletShelf, kPlain},
    {21, paintToiletShelf, kDetail},  {19, paintCisternLid, kPlain},
    {20, paintCisternLid, kTaken},    {35, paintShoes, kPlain},
    {48, paintExitDoor, kPlain},      {47, paintExitDoor, kOpen},
    {33, paintShoeCabinet, kPlain},   {31, paintShoeDrawer, kPlain},
    {32, paintShoeDrawer, kTaken},    {34, paintCabinetTop, kPlain},
}};
static_assert(kPictures.size() == 26);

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
