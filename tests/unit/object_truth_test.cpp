// The rules against the pictures: every rectangle that does something lies
// on the thing it names, small targets also answer around themselves, and
// every item is seen wherever it lies in sight. The pictures' ID pass
// (idpass/view/NNN.png, drawn by the picture generator from the same
// painters as the pictures) tells which pixel shows which thing.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "interactions/hotspots.h"
#include "interactions/rule_tables.h"
#include "presentation/picture_numbers.h"
#include "presentation/picture_objects.h"
#include "room/layout.h"
#include "room/navigation.h"

namespace {

using obj::Object;

constexpr int W = 800, H = 400;

// Which thing each rule of each view names, and the picture it is judged
// on (one the view shows while the rule applies). A rule is found by its
// view and its first rectangle; rules that answer anywhere name nothing.
struct Aim {
    View view;
    Rect area;
    int picture;
    std::array<Object, 2> things;  // the second may be None
};

using enum View;
constexpr auto kAims = std::to_array<Aim>({
    {DeskWall, {102, 183, 290, 374}, pic::WallZero, {obj::Chest}},
    {DeskWall, hotspot::DeskTop, pic::WallZero, {obj::DeskTop}},
    {DeskWall, {267, 520, 299, 400}, pic::WallZero, {obj::UnderDesk}},
    {DeskWall, {500, 650, 0, 5}, pic::WallZero, {obj::CeilingLight}},
    {DeskWall, {671, 800, 79, 400}, pic::WallZero, {obj::Window, obj::WindowCorner}},
    {DeskWall, {348, 440, 59, 129}, pic::WallZero, {obj::SunPicture}},
    {DeskWall, {252, 535, 256, 299}, pic::WallZero, {obj::DeskDrawers}},
    {WindowWall, {67, 339, 98, 400}, pic::WallOne, {obj::Window, obj::WindowCorner}},
    {WindowWall, {483, 783, 251, 400}, pic::WallOne, {obj::Bed}},
    {WindowWall, {150, 300, 0, 5}, pic::WallOne, {obj::CeilingLight}},
    {WindowWall, {391, 450, 67, 127}, pic::WallOne, {obj::Clock}},
    {BedWall, {38, 515, 246, 401}, pic::WallTwo, {obj::Bed}},
    {BedWall, {651, 774, 116, 238}, pic::WallTwo, {obj::UpperCupboard}},
    {BedWall, {648, 764, 238, 400}, pic::WallTwo, {obj::LowerCupboard}},
    {BedWall, {44, 232, 186, 246}, pic::WallTwo, {obj::Bed}},
    {BedWall, {553, 625, 96, 182}, pic::WallTwo, {obj::Calendar}},
    {CupboardWall, {111, 306, 144, 242}, pic::WallThree, {obj::UpperCupboard}},
    {CupboardWall, {115, 309, 242, 361}, pic::WallThree, {obj::LowerCupboard}},
    {CupboardWall, {330, 512, 98, 361}, pic::WallThree, {obj::InnerDoor}},
    {CupboardWall, {600, 699, 293, 389}, pic::WallThree, {obj::Chest}},
    {CupboardWall, {529, 555, 205, 235}, pic::WallThree, {obj::LightSwitch}},
    {Chest, {248, 527, 115, 248}, pic::Chest, {obj::ChestTop}},
    {Chest, {266, 507, 274, 382}, pic::Chest, {obj::ChestDrawer}},
    {Chest, hotspot::RedMemo, pic::ChestOpen, {obj::RedMemo, obj::ChestDrawer}},
    {Chest, {251, 523, 1, 227}, pic::ChestOpen, {obj::Chest, obj::ChestTop}},
    {Chest, {258, 518, 248, 274}, pic::Chest, {obj::ChestUpperDrawer}},
    {ChestTop, hotspot::NumberMemo, pic::ChestTop, {obj::NumberMemo}},
    {ChestTop, {566, 685, 33, 142}, pic::ChestTop, {obj::Photo}},
    {ChestTop, {108, 272, 127, 179}, pic::ChestTop, {obj::Dish}},
    {Desk, hotspot::PenStand, pic::Desk, {obj::Cup, obj::Pencil}},
    {Desk, hotspot::Wire, pic::Desk, {obj::Wire}},
    {Desk, {112, 370, 95, 280}, pic::Desk, {obj::LockBox}},
    {Desk, {14, 102, 113, 148}, pic::Desk, {obj::DeskLamp}},
    {LockBox, {285, 535, 77, 191}, pic::LockBox, {obj::DigitDials}},
    {LockBox, {256, 464, 192, 326}, pic::LockBox, {obj::LockPattern}},
    {Bed, {197, 401, 13, 126}, pic::BedOpen, {obj::Pillow}},
    {Bed, hotspot::Battery, pic::BedOpen, {obj::Battery}},
    {Bed, hotspot::Key, pic::BedWithKey, {obj::Pillow, obj::Key}},
    {Bed, {627, 777, 161, 400}, pic::Bed, {obj::BedFoot}},
    {Bed, {143, 630, 222, 353}, pic::Bed, {obj::UnderBed}},
    {Bed, {93, 98, 219, 252}, pic::Bed, {obj::BedGap}},
    {Bed, {96, 171, 102, 158}, pic::Bed, {obj::SoundMachine}},
    {Bed, {216, 272, 79, 120}, pic::Bed, {obj::KanaBox}},
    {UnderBed, {0, 800, 134, 283}, pic::UnderBed, {obj::UnderBed}},
    {UnderBed, {372, 450, 292, 342}, pic::UnderBed, {obj::PaperScrap}},
    {BehindBed, hotspot::Capsule, pic::BehindBed, {obj::Capsule}},
    {Window, {191, 538, 0, 400}, pic::Window, {obj::Window}},
    {Window, {105, 228, 273, 400}, pic::Window, {obj::WindowCorner}},
    {Window, {140, 191, 10, 277}, pic::Window, {obj::Curtains}},
    {UpperCupboard, {114, 679, 67, 341}, pic::UpperCupboardTied, {obj::UpperCupboard}},
    {UpperCupboard, {0, 121, 53, 389}, pic::UpperCupboardOpen, {obj::CupboardOpen}},
    {UpperCupboard, {524, 612, 227, 299}, pic::UpperCupboardOpen, {obj::MoneyTin}},
    {LowerCupboard, {104, 655, 50, 382}, pic::LowerCupboard, {obj::LowerCupboard}},
    {LowerCupboard, {0, 125, 31, 400}, pic::LowerCupboardOpen, {obj::CupboardOpen}},
    {MoneyTin, hotspot::Banknote, pic::TinInside, {obj::Banknote}},
    {MoneyTin, {190, 296, 90, 330}, pic::TinInside, {obj::Bundles}},
    {InnerDoor, {241, 497, 18, 386}, pic::InnerDoor, {obj::InnerDoor}},
    {Ceiling, hotspot::GreenKey, pic::Ceiling, {obj::GreenKey}},
    {Ceiling, {170, 370, 136, 240}, pic::Ceiling, {obj::CeilingLight}},
    {SoundMachine, {261, 529, 58, 348}, pic::SoundMachine, {obj::SoundMachine}},
    {KanaBox, {281, 506, 78, 198}, pic::KanaBox, {obj::KanaDials}},
    {KanaBox, {215, 575, 198, 340}, pic::KanaBox, {obj::KanaBox}},
    {KitchenWall, {60, 258, 62, 202}, pic::KitchenWall, {obj::Stove, obj::RangeHood}},
    {KitchenWall, {524, 799, 7, 134}, pic::KitchenWall, {obj::Sink, obj::Tap}},
    {KitchenWall, {21, 266, 222, 372}, pic::KitchenWall, {obj::StoveCupboard}},
    {KitchenWall, {272, 529, 159, 372}, pic::KitchenWall, {obj::DishCabinet}},
    {KitchenWall, {562, 618, 186, 263}, pic::KitchenWall, {obj::Towel}},
    {BedroomDoorWall, {246, 482, 42, 389}, pic::BedroomDoorWall, {obj::BedroomDoor}},
    {BedroomDoorWall, {116, 184, 90, 226}, pic::BedroomDoorWall, {obj::Towel}},
    {BedroomDoorWall, {591, 689, 65, 162}, pic::BedroomDoorWall, {obj::Clock}},
    {ToiletWall, {253, 526, 0, 400}, pic::ToiletWall, {obj::ToiletDoor}},
    {ToiletWall, {253, 526, 0, 50}, pic::ToiletWallOpen, {obj::ToiletShelf}},
    {ToiletWall, {253, 526, 50, 400}, pic::ToiletWallOpen, {obj::Toilet}},
    {ToiletWall, {596, 686, 200, 342}, pic::ToiletWall, {obj::PottedPlant}},
    {EntranceWall, {498, 800, 187, 400}, pic::EntranceWall, {obj::Counter}},
    {EntranceWall, {176, 465, 0, 317}, pic::EntranceWall, {obj::ExitDoor}},
    {EntranceWall, {280, 370, 317, 361}, pic::EntranceWall, {obj::Shoes}},
    {EntranceWall, {0, 145, 0, 400}, pic::EntranceWall, {obj::ToiletDoor}},
    {EntranceWall, {145, 176, 230, 312}, pic::EntranceWall, {obj::UmbrellaStand}},
    {EntranceWall, {465, 498, 250, 312}, pic::EntranceWall, {obj::ShoeCabinet}},
    {Stove, {180, 569, 84, 359}, pic::Stove, {obj::Stove}},
    {Stove, {180, 569, 2, 84}, pic::Stove, {obj::RangeHood}},
    {RangeHood, {296, 495, 330, 364}, pic::RangeHood, {obj::HoodButtons}},
    {RangeHood, {105, 685, 69, 297}, pic::RangeHood, {obj::HoodFilters}},
    {Tap, {261, 318, 74, 276}, pic::TapRunning, {obj::Water}},
    {Tap, {192, 315, 10, 140}, pic::Tap, {obj::Tap}},
    {Tap, {78, 682, 175, 341}, pic::Tap, {obj::Sink}},
    {StoveCupboard, {172, 566, 81, 319}, pic::StoveCupboard, {obj::StoveCupboard}},
    {StoveCupboard, hotspot::Scissors, pic::StoveCupboardOpen, {obj::Scissors}},
    {StoveCupboard, {0, 203, 140, 400}, pic::StoveCupboardOpen, {obj::CupboardOpen}},
    {DishCabinet, {210, 578, 49, 356}, pic::DishCabinet, {obj::DishCabinet}},
    {DishCabinet, {0, 241, 105, 400}, pic::DishCabinetOpen, {obj::CupboardOpen}},
    {DishCabinet, {239, 362, 206, 336}, pic::DishCabinetOpen, {obj::Teapot}},
    {DishCabinet, {289, 742, 144, 350}, pic::DishCabinetOpen, {obj::Dishes}},
    {ToiletShelf, {0, 87, 0, 314}, pic::ToiletShelfOpen, {obj::CupboardOpen}},
    {ToiletShelf, {68, 717, 36, 315}, pic::ToiletShelf, {obj::ToiletShelf}},
    {ToiletShelf, {68, 717, 315, 350}, pic::ToiletShelf, {obj::CisternLid}},
    {CisternLid, hotspot::Pliers, pic::CisternLid, {obj::Pliers}},
    {CisternLid, {90, 710, 100, 370}, pic::CisternLid, {obj::CisternLid}},
    {Shoes, {271, 536, 114, 333}, pic::Shoes, {obj::Shoes}},
    {ExitDoor, {226, 573, 0, 400}, pic::ExitDoor, {obj::ExitDoor}},
    {ExitDoor, {675, 800, 232, 400}, pic::ExitDoor, {obj::ShoeCabinet}},
    {ExitDoor, {84, 155, 168, 360}, pic::ExitDoor, {obj::UmbrellaStand}},
    {ShoeCabinet, {187, 570, 164, 370}, pic::ShoeCabinet, {obj::ShoeDrawer}},
    {ShoeCabinet, {222, 630, 0, 58}, pic::ShoeCabinet, {obj::CabinetTop}},
    {ShoeCabinet, {205, 646, 68, 158}, pic::ShoeCabinet, {obj::CabinetDrawer}},
    {ShoeCabinet, {580, 646, 162, 362}, pic::ShoeCabinet, {obj::CabinetDoor}},
    {ShoeDrawer, hotspot::Hammer, pic::ShoeDrawer, {obj::Hammer}},
    {ShoeDrawer, {136, 274, 109, 169}, pic::ShoeDrawer, {obj::ShoeCare}},
    {ShoeDrawer, {126, 254, 299, 348}, pic::ShoeDrawer, {obj::ShoeCare}},
});

// Where each item can be seen while it lies in its place: its close view
// and every wider view that draws that place big enough to tell.
struct Sighting {
    const char* item;
    Object thing;
    std::vector<int> pictures;
};

const std::vector<Sighting>& sightings() {
    static const std::vector<Sighting> all{
        {"Capsule", obj::Capsule, {pic::BehindBed}},
        {"Key",
         obj::Key,
         {pic::BedWithKey, pic::BedWithKeyKanaOpen, pic::WallOneKeyOnPillow,
          pic::WallOneGreenKeyTakenKeyOnPillow, pic::WallOneKanaOpenKeyOnPillow,
          pic::WallOneGreenKeyTakenKanaOpenKeyOnPillow, pic::WallTwoKeyOnPillow,
          pic::WallTwoStringCutKeyOnPillow, pic::WallTwoKanaOpenKeyOnPillow,
          pic::WallTwoStringCutKanaOpenKeyOnPillow, pic::WallTwoCupboardOpenKeyOnPillow,
          pic::WallTwoCupboardOpenKanaOpenKeyOnPillow}},
        {"Banknote", obj::Banknote, {pic::TinInside}},
        {"GreenKey",
         obj::GreenKey,
         {pic::Ceiling, pic::WallZero, pic::WallZeroStandTaken, pic::WallOne}},
        {"Scissors", obj::Scissors, {pic::StoveCupboardOpen}},
        {"Hammer",
         obj::Hammer,
         {pic::ShoeDrawer, pic::ShoeCabinet, pic::ExitDoor, pic::ExitDoorOpen}},
        {"Pliers", obj::Pliers, {pic::CisternLid, pic::ToiletShelf, pic::ToiletShelfOpen}},
        {"Cup",
         obj::Cup,
         {pic::Desk, pic::DeskPencilTaken, pic::DeskWireTaken, pic::DeskPencilAndWireTaken,
          pic::DeskBoxOpen, pic::DeskPencilTakenBoxOpen, pic::DeskWireTakenBoxOpen,
          pic::DeskPencilAndWireTakenBoxOpen, pic::WallZero, pic::WallZeroGreenKeyTaken,
          pic::WallZeroPencilAndWireTaken, pic::WallZeroPencilWireAndGreenKeyTakenBoxOpen}},
        {"Pencil",
         obj::Pencil,
         {pic::Desk, pic::DeskWireTaken, pic::DeskBoxOpen, pic::DeskWireTakenBoxOpen, pic::WallZero,
          pic::WallZeroWireTaken, pic::WallZeroGreenKeyTaken, pic::WallZeroWireAndGreenKeyTaken,
          pic::WallZeroBoxOpen, pic::WallZeroWireTakenBoxOpen, pic::WallZeroGreenKeyTakenBoxOpen,
          pic::WallZeroWireAndGreenKeyTakenBoxOpen}},
        {"Wire",
         obj::Wire,
         {pic::Desk, pic::DeskPencilTaken, pic::DeskStandTaken, pic::DeskBoxOpen,
          pic::DeskPencilTakenBoxOpen, pic::DeskStandTakenBoxOpen, pic::WallZero,
          pic::WallZeroPencilTaken, pic::WallZeroStandTaken, pic::WallZeroGreenKeyTaken,
          pic::WallZeroPencilAndGreenKeyTaken, pic::WallZeroStandAndGreenKeyTaken,
          pic::WallZeroBoxOpen, pic::WallZeroPencilTakenBoxOpen, pic::WallZeroStandTakenBoxOpen,
          pic::WallZeroGreenKeyTakenBoxOpen, pic::WallZeroPencilAndGreenKeyTakenBoxOpen,
          pic::WallZeroStandAndGreenKeyTakenBoxOpen}},
        {"Battery",
         obj::Battery,
         {pic::BedOpen, pic::BedOpenKanaOpen, pic::WallOnePillowUp,
          pic::WallOneGreenKeyTakenPillowUp, pic::WallOneKanaOpenPillowUp,
          pic::WallOneGreenKeyTakenKanaOpenPillowUp, pic::WallTwoPillowUp,
          pic::WallTwoStringCutPillowUp, pic::WallTwoKanaOpenPillowUp,
          pic::WallTwoStringCutKanaOpenPillowUp, pic::WallTwoCupboardOpenPillowUp,
          pic::WallTwoCupboardOpenKanaOpenPillowUp}},
        {"NumberMemo",
         obj::NumberMemo,
         {pic::ChestTop, pic::Chest, pic::ChestOpen, pic::ChestOpenTaken}},
        {"RedMemo", obj::RedMemo, {pic::ChestOpen}},
        {"Dye", obj::Dye, {pic::KanaLockOpen, pic::KanaBoxOpen}},
    };
    return all;
}

// ---- Reading the ID pictures ----

struct Ids {
    std::vector<int> thing;  // W x H objects, row by row
    int at(int x, int y) const { return thing[static_cast<std::size_t>(y) * W + x]; }
};

std::string idPath(int number) {
    char path[40];
    std::snprintf(path, sizeof path, "idpass/view/%03d.png", number);
    return path;
}

// Reads an ID picture; an empty result if it is missing, of another size or
// holds a colour that is no object's.
Ids readIds(int number) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, idPath(number).c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    bool read = png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
    if (!read || image.width != W || image.height != H) return {};
    Ids ids;
    ids.thing.resize(static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < ids.thing.size(); ++i) {
        unsigned c = rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
        int found = -1;
        for (int o = 0; o < obj::Count && found < 0; ++o)
            if (idColour(o) == c) found = o;
        if (found < 0) return {};
        ids.thing[i] = found;
    }
    return ids;
}

const Ids& idsOf(int number) {
    static std::array<Ids, ViewPictureCount> cache;
    Ids& ids = cache[static_cast<std::size_t>(number)];
    if (ids.thing.empty()) ids = readIds(number);
    return ids;
}

// ---- The rules as a click finds them ----

bool isAnywhere(const Rect& r) { return r.x1 == Anywhere.x1 && r.x2 == Anywhere.x2; }
bool same(const Rect& a, const Rect& b) {
    return a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2;
}

// The first rule of a view whose first rectangle is `area`.
const Rule* ruleAt(View view, const Rect& area) {
    for (const Rule& rule : viewRules[static_cast<std::size_t>(view)])
        if (same(rule.area, area)) return &rule;
    return nullptr;
}

// A point the view's rules can see: in the picture and not taken first by
// one of the view's edge strips.
bool reachable(View view, int x, int y) {
    for (const Strip& strip : stripsOf(navigationTable[static_cast<std::size_t>(view)]))
        if (strip.to != NoStrip && strip.area.contains(x, y)) return false;
    return layout::ViewArea.contains(x, y);
}

bool inRule(const Rule& rule, int x, int y) {
    return rule.area.contains(x, y) || rule.orArea.contains(x, y);
}

// Is some other rule of the view, one that answers only in its rectangle,
// lying on this point?
bool otherRuleAt(View view, const Rule& self, int x, int y) {
    for (const Rule& rule : viewRules[static_cast<std::size_t>(view)])
        if (&rule != &self && !isAnywhere(rule.area) && inRule(rule, x, y)) return true;
    return false;
}

void PrintTo(const Aim& aim, std::ostream* os) {
    *os << "view " << static_cast<int>(aim.view) << " {" << aim.area.x1 << ", " << aim.area.x2
        << ", " << aim.area.y1 << ", " << aim.area.y2 << "} on " << idPath(aim.picture);
}

TEST(ObjectTruth, EveryRuleNamesItsThing) {
    for (int v = 0; v < ViewCount; ++v) {
        View view = static_cast<View>(v);
        for (const Rule& rule : viewRules[static_cast<std::size_t>(v)]) {
            if (isAnywhere(rule.area)) continue;
            bool named = std::any_of(kAims.begin(), kAims.end(), [&](const Aim& aim) {
                return aim.view == view && same(aim.area, rule.area);
            });
            EXPECT_TRUE(named) << "view " << v << ": the rule at {" << rule.area.x1 << ", "
                               << rule.area.x2 << ", " << rule.area.y1 << ", " << rule.area.y2
                               << "} names no thing in kAims";
        }
    }
    for (const Aim& aim : kAims)
        EXPECT_NE(ruleAt(aim.view, aim.area), nullptr)
            << testing::PrintToString(aim) << ": no such rule";
}

class RuleOnItsThing : public testing::TestWithParam<Aim> {};

// A click within this many pixels of a thing's edge is a click on it to the
// player: the soft edge and shadow the ID pass leaves out, and a fingertip
// on a phone is wider still.
constexpr int kReach = 8;
// A rectangle is the box a rule can test around a shape: a round or slanted
// thing fills only part of it, so it need not be all on its thing; but where
// more than half of the points it answers are on something else, most clicks
// it takes would surprise the player. So at least half of it must lie on
// its thing or within reach of it.
constexpr double kOnThing = 0.5;

TEST_P(RuleOnItsThing, MostlyOnIt) {
    const Aim& aim = GetParam();
    const Rule* rule = ruleAt(aim.view, aim.area);
    ASSERT_NE(rule, nullptr);
    const Ids& ids = idsOf(aim.picture);
    ASSERT_FALSE(ids.thing.empty()) << idPath(aim.picture) << " is missing or not an ID picture; "
                                    << "the tests run in the build folder after the pictures";
    auto isThing = [&](int o) {
        return o != obj::None && (o == aim.things[0] || o == aim.things[1]);
    };
    // The thing's pixels grown by kReach: along each row, then each column,
    // a point is near when a window of 2 kReach + 1 around it holds one.
    auto grow = [](const std::vector<int>& in, int count, int stride, int length) {
        std::vector<int> out(in.size(), 0);
        for (int line = 0; line < count; ++line) {
            auto at = [&](int i) {
                return static_cast<std::size_t>(line) * (stride == 1 ? length : 1) +
                       static_cast<std::size_t>(i) * stride;
            };
            std::vector<int> sum(static_cast<std::size_t>(length) + 1, 0);
            for (int i = 0; i < length; ++i) sum[i + 1] = sum[i] + in[at(i)];
            for (int i = 0; i < length; ++i) {
                int lo = std::max(0, i - kReach), hi = std::min(length, i + kReach + 1);
                out[at(i)] = sum[hi] - sum[lo] > 0;
            }
        }
        return out;
    };
    std::vector<int> mask(static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = isThing(ids.thing[i]);
    const std::vector<int> near = grow(grow(mask, H, 1, W), W, W, H);
    long points = 0, on = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!inRule(*rule, x, y) || !reachable(aim.view, x, y)) continue;
            ++points;
            on += near[static_cast<std::size_t>(y) * W + x];
        }
    ASSERT_GT(points, 0);
    EXPECT_GE(static_cast<double>(on) / points, kOnThing)
        << "only " << on << " of the " << points << " points the rule answers lie on its thing";
}

INSTANTIATE_TEST_SUITE_P(Views, RuleOnItsThing, testing::ValuesIn(kAims),
                         [](const testing::TestParamInfo<Aim>& info) {
                             char name[64];
                             std::snprintf(name, sizeof name, "view%d_%d_%d_%03d",
                                           static_cast<int>(info.param.view), info.param.area.x1,
                                           info.param.area.y1, info.param.picture);
                             return std::string(name);
                         });

// A target under 24 px across (the least a finger or a shaky hand can hit)
// answers also on its thing's visible pixels and on the 24 x 24 square
// around its centre, except where another rule of the view lies: there the
// click does what it did before.
constexpr int kTarget = 24;

TEST(ObjectTruth, SmallTargetsAnswerAroundThemselves) {
    int small = 0;
    for (const Aim& aim : kAims) {
        if (aim.area.x2 - aim.area.x1 >= kTarget && aim.area.y2 - aim.area.y1 >= kTarget) continue;
        ++small;
        SCOPED_TRACE(testing::PrintToString(aim));
        const Rule* rule = ruleAt(aim.view, aim.area);
        ASSERT_NE(rule, nullptr);
        const Ids& ids = idsOf(aim.picture);
        ASSERT_FALSE(ids.thing.empty());
        int cx = (aim.area.x1 + aim.area.x2) / 2, cy = (aim.area.y1 + aim.area.y2) / 2;
        int missed = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                bool square = x >= cx - kTarget / 2 && x < cx + kTarget / 2 &&
                              y >= cy - kTarget / 2 && y < cy + kTarget / 2;
                bool thing = ids.at(x, y) == aim.things[0];
                if (!(square || thing) || !reachable(aim.view, x, y)) continue;
                if (inRule(*rule, x, y) || otherRuleAt(aim.view, *rule, x, y)) continue;
                if (missed++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(missed, 0) << missed << " points of the target answer nothing, the first at ("
                             << firstX << ", " << firstY << ")";
        // And only points that no other rule held before are added.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (rule->orArea.contains(x, y) && otherRuleAt(aim.view, *rule, x, y)) {
                    ADD_FAILURE() << "the added area takes (" << x << ", " << y
                                  << ") from another rule";
                    y = H;
                    break;
                }
    }
    EXPECT_GT(small, 0);
}

// An item lying in its place is seen in every picture whose view shows that
// place: a good part of it, and not cut by the picture's edge.
constexpr int kSeenPixels = 60;

TEST(ObjectTruth, ItemsSeenWhereverTheyLie) {
    for (const Sighting& sighting : sightings())
        for (int picture : sighting.pictures) {
            SCOPED_TRACE(std::string(sighting.item) + " in " + idPath(picture));
            const Ids& ids = idsOf(picture);
            ASSERT_FALSE(ids.thing.empty());
            int seen = 0, onEdge = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    if (ids.at(x, y) != sighting.thing) continue;
                    ++seen;
                    if (x == 0 || y == 0 || x == W - 1 || y == H - 1) ++onEdge;
                }
            EXPECT_GE(seen, kSeenPixels) << "the item is not seen";
            EXPECT_EQ(onEdge, 0) << "the item is cut by the picture's edge";
        }
}

}  // namespace
