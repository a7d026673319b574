// The numbers of the game's picture files, shared by the picture tables
// (view_pictures.h, inventory_bar.h) and the picture generator
// (tools/imagegen), so that a picture is drawn under the number the game
// shows it by.
#pragma once

// The views, img/view/NNN.jpg (800 x 400). "Taken": the variant once the item
// that lay there is picked up; "Open": a close view's detail.
namespace pic {
enum ViewPicture : int {
    Stove = 0,
    RangeHood = 1,
    BedroomDoorWall = 2,
    KitchenWall = 3,
    DishCabinetOpen = 4,
    DishCabinet = 5,
    StoveCupboardOpen = 6,
    StoveCupboardOpenTaken = 7,
    StoveCupboard = 8,
    EntranceWall = 9,
    TinInside = 10,
    Chest = 11,
    ChestOpen = 12,
    ChestOpenTaken = 13,
    ChestTop = 14,
    ChestTopTaken = 15,
    ToiletWallOpen = 16,
    ToiletWall = 17,
    Toilet = 18,
    CisternLid = 19,
    CisternLidTaken = 20,
    ToiletShelfOpen = 21,
    ToiletShelf = 22,
    Bed = 23,
    BedOpen = 24,
    BedOpenTaken = 25,
    BedFoot = 26,
    UnderBed = 27,
    BedWithKey = 28,
    BehindBed = 29,
    BehindBedTaken = 30,
    ShoeDrawer = 31,
    ShoeDrawerTaken = 32,
    ShoeCabinet = 33,
    CabinetTop = 34,
    Shoes = 35,
    DeskPencilTaken = 36,
    DeskPencilAndWireTaken = 37,
    DeskWireTaken = 38,
    Desk = 39,
    DeskStandTaken = 40,
    DeskStandAndWireTaken = 41,
    UnderDesk = 42,
    SoundMachine = 43,
    KanaBox = 44,
    KanaLockOpen = 45,
    KanaLockOpenTaken = 46,
    ExitDoorOpen = 47,
    ExitDoor = 48,
    InnerDoorUnlocked = 49,
    WallThree = 50,
    InnerDoor = 51,
    WallTwo = 52,
    WallZero = 53,
    WallZeroStandTaken = 54,
    WallOne = 55,
    Ceiling = 56,
    CeilingTaken = 57,
    LockBox = 58,
    Window = 59,
    MouseHole = 60,
    LowerCupboardOpen = 61,
    LowerCupboard = 62,
    UpperCupboardOpen = 63,
    UpperCupboardCut = 64,
    TapRunning = 65,
    Tap = 66,
    UpperCupboardTied = 67,
    // Variants of pictures above, for a state that they would show wrongly:
    // a lock that came open, a door unlocked, a thing taken from afar.
    WallZeroGreenKeyTaken = 68,
    WallZeroStandAndGreenKeyTaken = 69,
    WallOneGreenKeyTaken = 70,
    WallTwoStringCut = 71,
    WallThreeDoorUnlocked = 72,
    WallThreeDoorUnlockedStringCut = 73,
    KanaBoxOpen = 74,
    BedKanaOpen = 75,
    BedOpenKanaOpen = 76,
    BedOpenTakenKanaOpen = 77,
    BedWithKeyKanaOpen = 78,
    SoundMachinePowered = 79,
    TinInsideTaken = 80,
    LockBoxOpen = 81,
    DeskBoxOpen = 82,
    DeskPencilTakenBoxOpen = 83,
    DeskPencilAndWireTakenBoxOpen = 84,
    DeskWireTakenBoxOpen = 85,
    DeskStandTakenBoxOpen = 86,
    DeskStandAndWireTakenBoxOpen = 87,
    EntranceWallToiletOpen = 88,
    KitchenWallWaterRunning = 89,
    // Things taken that a wider view shows too: the hammer in the shoe
    // cabinet's open drawer, the pliers on the cistern lid.
    ShoeCabinetHammerTaken = 90,
    ExitDoorHammerTaken = 91,
    ExitDoorOpenHammerTaken = 92,
    ToiletShelfPliersTaken = 93,
    ToiletShelfOpenPliersTaken = 94,
    // The chest of drawers once the number memo is taken from its top.
    ChestMemoTaken = 95,
    ChestOpenMemoTaken = 96,
    ChestOpenTakenMemoTaken = 97,
    // The walls once a box or the upper cupboard they show has opened: the
    // digit lock's box on the desk (wall 0), the kana box on the bed's
    // headboard (walls 1 and 2), the corner cupboard's upper doors (walls 2
    // and 3).
    WallZeroBoxOpen = 98,
    WallZeroStandTakenBoxOpen = 99,
    WallZeroGreenKeyTakenBoxOpen = 100,
    WallZeroStandAndGreenKeyTakenBoxOpen = 101,
    WallOneKanaOpen = 102,
    WallOneGreenKeyTakenKanaOpen = 103,
    WallTwoKanaOpen = 104,
    WallTwoStringCutKanaOpen = 105,
    WallTwoCupboardOpen = 106,
    WallTwoCupboardOpenKanaOpen = 107,
    WallThreeCupboardOpen = 108,
    // The kana box's close view once opened shows it as its lock's view
    // does; this one once the dye is taken from it.
    KanaBoxOpenDyeTaken = 109,
    // Wall 0 while the pencil stands in the pen stand and the wire lies on
    // the desk, and once either is taken.
    WallZeroPencilTaken = 110,
    WallZeroWireTaken = 111,
    WallZeroPencilAndWireTaken = 112,
    WallZeroStandAndWireTaken = 113,
    WallZeroPencilAndGreenKeyTaken = 114,
    WallZeroWireAndGreenKeyTaken = 115,
    WallZeroPencilWireAndGreenKeyTaken = 116,
    WallZeroStandWireAndGreenKeyTaken = 117,
    WallZeroPencilTakenBoxOpen = 118,
    WallZeroWireTakenBoxOpen = 119,
    WallZeroPencilAndWireTakenBoxOpen = 120,
    WallZeroStandAndWireTakenBoxOpen = 121,
    WallZeroPencilAndGreenKeyTakenBoxOpen = 122,
    WallZeroWireAndGreenKeyTakenBoxOpen = 123,
    WallZeroPencilWireAndGreenKeyTakenBoxOpen = 124,
    WallZeroStandWireAndGreenKeyTakenBoxOpen = 125,
    // Walls 1 and 2 while the key lies on the pillow, and while the pillow
    // is lifted (with the battery under it or taken), as the bed's close
    // view shows them.
    WallOneKeyOnPillow = 126,
    WallOnePillowUp = 127,
    WallOnePillowUpBatteryTaken = 128,
    WallOneGreenKeyTakenKeyOnPillow = 129,
    WallOneGreenKeyTakenPillowUp = 130,
    WallOneGreenKeyTakenPillowUpBatteryTaken = 131,
    WallOneKanaOpenKeyOnPillow = 132,
    WallOneKanaOpenPillowUp = 133,
    WallOneKanaOpenPillowUpBatteryTaken = 134,
    WallOneGreenKeyTakenKanaOpenKeyOnPillow = 135,
    WallOneGreenKeyTakenKanaOpenPillowUp = 136,
    WallOneGreenKeyTakenKanaOpenPillowUpBatteryTaken = 137,
    WallTwoKeyOnPillow = 138,
    WallTwoPillowUp = 139,
    WallTwoPillowUpBatteryTaken = 140,
    WallTwoStringCutKeyOnPillow = 141,
    WallTwoStringCutPillowUp = 142,
    WallTwoStringCutPillowUpBatteryTaken = 143,
    WallTwoKanaOpenKeyOnPillow = 144,
    WallTwoKanaOpenPillowUp = 145,
    WallTwoKanaOpenPillowUpBatteryTaken = 146,
    WallTwoStringCutKanaOpenKeyOnPillow = 147,
    WallTwoStringCutKanaOpenPillowUp = 148,
    WallTwoStringCutKanaOpenPillowUpBatteryTaken = 149,
    WallTwoCupboardOpenKeyOnPillow = 150,
    WallTwoCupboardOpenPillowUp = 151,
    WallTwoCupboardOpenPillowUpBatteryTaken = 152,
    WallTwoCupboardOpenKanaOpenKeyOnPillow = 153,
    WallTwoCupboardOpenKanaOpenPillowUp = 154,
    WallTwoCupboardOpenKanaOpenPillowUpBatteryTaken = 155,
    // The entrance wall once the exit door's lock is open (its lamp green).
    EntranceWallExitUnlocked = 156,
    EntranceWallToiletOpenExitUnlocked = 157,
    Count  // not a picture: how many there are
};
}  // namespace pic
constexpr int ViewPictureCount = pic::Count;

// The item forms: the icon img/ico/NNN.png (100 x 100) and the close-up
// img/item/NNN.png (400 x 400) of each show the same drawing.
namespace form {
enum ItemForm : int {
    Dye = 0,
    Scissors = 1,
    Capsule = 2,
    Key = 3,
    Banknote = 4,
    GreenKey = 5,
    Hammer = 6,
    Pliers = 7,
    CupEmpty = 8,
    CupWater = 9,
    CupRedWater = 10,
    Pencil = 11,
    WireBentOnce = 12,
    WireShaped = 13,
    WireStraight = 14,
    Battery = 15,
    NumberMemo = 16,
    RedMemo = 17,
    Picture = 18,
    NumberMemoRevealed = 19,
    RedMemoRevealed = 20,
    Count  // not a form: how many there are
};
}  // namespace form
constexpr int ItemFormCount = form::Count;

// Pomurin's hint sign, shown in the bar's empty cell when the player seems
// stuck: a 100 x 100 icon under img/.
constexpr const char* HintSignPicture = "ico/hint.png";
