// The things in the view pictures that a click acts on, each with a flat
// colour of its own. The picture generator (tools/imagegen) draws every view
// a second time as an ID picture, idpass/view/NNN.png in the build tree, in
// which each of these things is filled with its colour and everything else is
// black; the object tests (tests/unit/object_truth_test.cpp) read those
// pictures to check that each rule's rectangle lies on the thing it names and
// that an item shows wherever it lies in sight.
#pragma once

namespace obj {
enum Object : int {
    None = 0,  // black: wall, floor, anything no rule names
    // Room one.
    CeilingLight,
    Chest,        // the chest of drawers as a whole
    ChestTop,     // its top with what stands on it
    ChestDrawer,  // the deep lower drawer with the pattern
    DeskTop,      // the desk's top and its pinboard, with what stands there
    UnderDesk,    // the knee space under the desk
    Window,
    WindowCorner,  // the floor corner under the window, with the mouse hole
    Bed,
    UpperCupboard,
    LowerCupboard,
    CupboardOpen,  // an open cupboard's door leaves
    InnerDoor,
    LockBox,     // the box of the digit lock
    DigitDials,  // its four wheels
    LockPattern,
    Pillow,
    BedFoot,
    UnderBed,
    BedGap,  // the gap between the bed and the wall at its head
    SoundMachine,
    KanaBox,
    KanaDials,
    MoneyTin,
    SunPicture,        // the framed print of the sun above the desk
    DeskDrawers,       // the desk's drawer fronts under its top
    Clock,             // a wall clock (wall 1, and the wall with the bedroom door)
    Calendar,          // on wall 2, between the bed and the cupboard
    LightSwitch,       // beside the door to room two
    ChestUpperDrawer,  // the chest's thin upper drawer
    Photo,             // the framed photo on the chest
    Dish,              // the dish for small things on the chest
    DeskLamp,
    PaperScrap,  // the crumpled paper under the bed
    Curtains,    // the tall window's curtains, up close
    Bundles,     // the banded bundles of notes in the money tin
    // Room two.
    Stove,
    RangeHood,
    Sink,
    Tap,
    Water,
    StoveCupboard,
    DishCabinet,
    BedroomDoor,
    ToiletDoor,
    ToiletShelf,
    Toilet,
    Counter,
    ExitDoor,
    Shoes,
    CisternLid,
    ShoeCabinet,
    ShoeDrawer,
    CabinetTop,
    Towel,          // a towel on its rail
    PottedPlant,    // the one beside the toilet door
    UmbrellaStand,  // beside the exit door
    HoodButtons,    // the range hood's fan buttons
    HoodFilters,    // its grease filters
    Teapot,         // the green teapot in the dish cabinet
    Dishes,         // the plates and cups in the dish cabinet
    CabinetDrawer,  // the shoe cabinet's upper drawer, shut
    CabinetDoor,    // its narrow side door
    ShoeCare,       // the brush, polish and cloths in the shoe drawer
    // The items where they lie (from here on: the ID pass keeps an item
    // its own thing even inside a whole piece of furniture).
    Capsule,
    Key,
    Banknote,
    GreenKey,
    Scissors,
    Hammer,
    Pliers,
    Cup,
    Pencil,
    Wire,
    Battery,
    NumberMemo,
    RedMemo,
    Dye,
    Count  // not an object: how many there are
};
}  // namespace obj

// Object n's colour in the ID pictures, 0xRRGGBB: two bits of n in red, two
// in green, three in blue, each step far enough from the next that the
// picture reads back exactly; only None is black.
constexpr unsigned idColour(int n) {
    if (n == obj::None) return 0;
    unsigned r = 48 + 64u * (n & 3), g = 48 + 64u * ((n >> 2) & 3), b = 24 + 32u * ((n >> 4) & 7);
    return r << 16 | g << 8 | b;
}
static_assert(obj::Count <= 128, "idColour: seven bits of object number");
