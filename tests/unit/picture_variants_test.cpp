// Two pictures of one view that differ by one taken item must differ only
// where that item lay: inside the rectangle that takes it, plus a small
// margin for its shadow and JPEG's ringing. A picture that changes elsewhere
// would show the player a room that shifts when something is picked up.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "interactions/hotspots.h"
#include "presentation/picture_numbers.h"

namespace {

struct VariantPair {
    const char* item;
    int withItem;     // picture number while the item is there
    int withoutItem;  // picture number once it is taken
    Rect rect;        // the rectangle that takes the item, as the rules test it
};

// The ceiling lights at the top of walls 0 and 1, which lead up to the
// ceiling: the green key shows taped under the light there until it is taken.
constexpr Rect kCeilingBandWall0{497, 656, 0, 28};
constexpr Rect kCeilingBandWall1{147, 306, 0, 28};
// Items that wider views show where they lie: the number memo on the chest's
// top, the hammer in the shoe cabinet's open drawer (up close and beside the
// exit door), the pliers on the cistern lid under the shelf.
constexpr Rect kMemoOnChest{372, 420, 184, 212};
constexpr Rect kHammerInCabinet{349, 430, 227, 265};
constexpr Rect kHammerByTheDoor{732, 756, 330, 342};
constexpr Rect kPliersOnLid{356, 386, 334, 346};
// The key on the pillow and the battery under the lifted pillow, as walls 1
// (the bed from its foot) and 2 (the bed from its side) show them.
constexpr Rect kKeyOnPillowWall1{605, 650, 302, 322};
constexpr Rect kBatteryWall1{616, 646, 307, 322};
constexpr Rect kKeyOnPillowWall2{126, 186, 228, 253};
constexpr Rect kBatteryWall2{135, 169, 238, 257};

constexpr auto kPairs = std::to_array<VariantPair>({
    {"Capsule", pic::BehindBed, pic::BehindBedTaken, hotspot::Capsule},
    {"NumberMemo", pic::ChestTop, pic::ChestTopTaken, hotspot::NumberMemo},
    {"RedMemo", pic::ChestOpen, pic::ChestOpenTaken, hotspot::RedMemo},
    {"Wire", pic::Desk, pic::DeskWireTaken, hotspot::Wire},
    {"Wire", pic::DeskPencilTaken, pic::DeskPencilAndWireTaken, hotspot::Wire},
    {"Wire", pic::DeskStandTaken, pic::DeskStandAndWireTaken, hotspot::Wire},
    {"Pencil", pic::Desk, pic::DeskPencilTaken, hotspot::PenStand},
    {"Cup", pic::DeskPencilTaken, pic::DeskStandTaken, hotspot::PenStand},
    {"Cup", pic::DeskWireTaken, pic::DeskStandAndWireTaken, hotspot::PenStand},
    {"Battery", pic::BedOpen, pic::BedOpenTaken, hotspot::Battery},
    {"Key", pic::BedWithKey, pic::Bed, hotspot::Key},
    {"GreenKey", pic::Ceiling, pic::CeilingTaken, hotspot::GreenKey},
    {"Dye", pic::KanaLockOpen, pic::KanaLockOpenTaken, hotspot::Dye},
    {"Scissors", pic::StoveCupboardOpen, pic::StoveCupboardOpenTaken, hotspot::Scissors},
    {"Pliers", pic::CisternLid, pic::CisternLidTaken, hotspot::Pliers},
    {"Hammer", pic::ShoeDrawer, pic::ShoeDrawerTaken, hotspot::Hammer},
    {"CupOnWall", pic::WallZeroPencilTaken, pic::WallZeroStandTaken, hotspot::DeskTop},
    {"CupOnWall", pic::WallZeroPencilAndGreenKeyTaken, pic::WallZeroStandAndGreenKeyTaken,
     hotspot::DeskTop},
    {"PencilOnWall", pic::WallZero, pic::WallZeroPencilTaken, hotspot::DeskTop},
    {"PencilOnWall", pic::WallZeroWireTakenBoxOpen, pic::WallZeroPencilAndWireTakenBoxOpen,
     hotspot::DeskTop},
    {"WireOnWall", pic::WallZero, pic::WallZeroWireTaken, hotspot::DeskTop},
    {"WireOnWall", pic::WallZeroStandAndGreenKeyTaken, pic::WallZeroStandWireAndGreenKeyTaken,
     hotspot::DeskTop},
    {"GreenKeyOnWall", pic::WallZero, pic::WallZeroGreenKeyTaken, kCeilingBandWall0},
    {"GreenKeyOnWall", pic::WallZeroStandTaken, pic::WallZeroStandAndGreenKeyTaken,
     kCeilingBandWall0},
    {"GreenKeyOnWall", pic::WallOne, pic::WallOneGreenKeyTaken, kCeilingBandWall1},
    {"Banknote", pic::TinInside, pic::TinInsideTaken, hotspot::Banknote},
    {"Pencil", pic::DeskBoxOpen, pic::DeskPencilTakenBoxOpen, hotspot::PenStand},
    {"Cup", pic::DeskPencilTakenBoxOpen, pic::DeskStandTakenBoxOpen, hotspot::PenStand},
    {"Wire", pic::DeskBoxOpen, pic::DeskWireTakenBoxOpen, hotspot::Wire},
    {"Wire", pic::DeskStandTakenBoxOpen, pic::DeskStandAndWireTakenBoxOpen, hotspot::Wire},
    {"Battery", pic::BedOpenKanaOpen, pic::BedOpenTakenKanaOpen, hotspot::Battery},
    {"Key", pic::BedWithKeyKanaOpen, pic::BedKanaOpen, hotspot::Key},
    {"NumberMemoOnChest", pic::Chest, pic::ChestMemoTaken, kMemoOnChest},
    {"NumberMemoOnChest", pic::ChestOpen, pic::ChestOpenMemoTaken, kMemoOnChest},
    {"NumberMemoOnChest", pic::ChestOpenTaken, pic::ChestOpenTakenMemoTaken, kMemoOnChest},
    {"HammerInCabinet", pic::ShoeCabinet, pic::ShoeCabinetHammerTaken, kHammerInCabinet},
    {"HammerByTheDoor", pic::ExitDoor, pic::ExitDoorHammerTaken, kHammerByTheDoor},
    {"HammerByTheDoor", pic::ExitDoorOpen, pic::ExitDoorOpenHammerTaken, kHammerByTheDoor},
    {"PliersOnLid", pic::ToiletShelf, pic::ToiletShelfPliersTaken, kPliersOnLid},
    {"PliersOnLid", pic::ToiletShelfOpen, pic::ToiletShelfOpenPliersTaken, kPliersOnLid},
    {"Dye", pic::KanaBoxOpen, pic::KanaBoxOpenDyeTaken, hotspot::Dye},
    {"KeyOnWall", pic::WallOneKeyOnPillow, pic::WallOne, kKeyOnPillowWall1},
    {"KeyOnWall", pic::WallOneGreenKeyTakenKanaOpenKeyOnPillow, pic::WallOneGreenKeyTakenKanaOpen,
     kKeyOnPillowWall1},
    {"KeyOnWall", pic::WallTwoKeyOnPillow, pic::WallTwo, kKeyOnPillowWall2},
    {"KeyOnWall", pic::WallTwoStringCutKanaOpenKeyOnPillow, pic::WallTwoStringCutKanaOpen,
     kKeyOnPillowWall2},
    {"BatteryOnWall", pic::WallOnePillowUp, pic::WallOnePillowUpBatteryTaken, kBatteryWall1},
    {"BatteryOnWall", pic::WallOneKanaOpenPillowUp, pic::WallOneKanaOpenPillowUpBatteryTaken,
     kBatteryWall1},
    {"BatteryOnWall", pic::WallTwoPillowUp, pic::WallTwoPillowUpBatteryTaken, kBatteryWall2},
    {"BatteryOnWall", pic::WallTwoCupboardOpenKanaOpenPillowUp,
     pic::WallTwoCupboardOpenKanaOpenPillowUpBatteryTaken, kBatteryWall2},
});

constexpr int kMargin = 8;       // shadow edge and JPEG ringing around the item
constexpr int kNoise = 40;       // summed over R, G and B
constexpr int kMinChanged = 50;  // the item must visibly go away

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

std::string viewPath(int number) {
    char path[32];
    std::snprintf(path, sizeof path, "img/view/%03d.jpg", number);
    return path;
}

void PrintTo(const VariantPair& pair, std::ostream* os) {
    *os << pair.item << " " << viewPath(pair.withItem) << " / " << viewPath(pair.withoutItem);
}

// Reads img/view/NNN.jpg as RGB; false if the file is missing or broken
// (a broken file must fail the test, not end the test program).
bool readView(int number, Picture& out) {
    std::FILE* f = std::fopen(viewPath(number).c_str(), "rb");
    if (!f) return false;
    jpeg_decompress_struct info{};
    JpegError err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = [](j_common_ptr c) {
        std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1);
    };
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(f);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(f);
    return true;
}

class PictureVariants : public testing::TestWithParam<VariantPair> {};

TEST_P(PictureVariants, DifferOnlyWhereTheItemLay) {
    const VariantPair& pair = GetParam();
    Picture with, without;
    ASSERT_TRUE(readView(pair.withItem, with))
        << viewPath(pair.withItem) << " is missing or unreadable; the tests run in the "
        << "build folder after the pictures have been drawn";
    ASSERT_TRUE(readView(pair.withoutItem, without))
        << viewPath(pair.withoutItem) << " is missing or unreadable";
    ASSERT_EQ(with.width, 800);
    ASSERT_EQ(with.height, 400);
    ASSERT_EQ(without.width, 800);
    ASSERT_EQ(without.height, 400);

    const Rect r = pair.rect;
    int inside = 0, outside = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 800; ++x) {
            std::size_t i = (static_cast<std::size_t>(y) * 800 + x) * 3;
            int diff = std::abs(with.rgb[i] - without.rgb[i]) +
                       std::abs(with.rgb[i + 1] - without.rgb[i + 1]) +
                       std::abs(with.rgb[i + 2] - without.rgb[i + 2]);
            if (diff <= kNoise) continue;
            bool near = x >= r.x1 - kMargin && x < r.x2 + kMargin && y >= r.y1 - kMargin &&
                        y < r.y2 + kMargin;
            if (near) {
                ++inside;
            } else if (outside++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    EXPECT_EQ(outside, 0) << pair.item << ": " << outside << " pixels changed outside its "
                          << "rectangle, the first at (" << firstX << ", " << firstY << ")";
    EXPECT_GE(inside, kMinChanged) << pair.item << " does not visibly go away";
}

INSTANTIATE_TEST_SUITE_P(TakenItems, PictureVariants, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<VariantPair>& info) {
                             char name[64];
                             std::snprintf(name, sizeof name, "%s_%03d_%03d", info.param.item,
                                           info.param.withItem, info.param.withoutItem);
                             return std::string(name);
                         });

}  // namespace
