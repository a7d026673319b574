// The close-up window: a click on the picture of the item it shows. With a
// tool or an ingredient selected in the bar, the item is worked on; otherwise
// the player says something about it. Where the click lands in the window
// does not matter.
#include <array>
#include <span>

#include "interactions/handlers.h"
#include "interactions/rules.h"

namespace {

using enum ItemId;
using enum ItemState;

// One row of an item's table: when it applies, and everything it does at
// once. The first row whose condition holds is applied.
struct ItemRule {
    Condition when;  // Always: "otherwise"
    Effect effect;
};

void runItemRules(std::span<const ItemRule> rules) {
    for (const ItemRule& rule : rules) {
        if (rule.when == Always || rule.when()) {
            rule.effect();
            return;
        }
    }
}

bool cupHolds(ItemState form) { return is(Cup, form); }

// Broken open with the hammer, the capsule gives up the picture.
constexpr std::array capsule{
    ItemRule{[] { return selected(Hammer); },
             [] {
                 useUp(Capsule);
                 useUp(Hammer);
                 become(Picture, Held);
                 deselect();
                 closeUpTo(Picture);
                 say(34);
             }},
    ItemRule{Always, [] { say(33); }},
};

// Poured into plain water, the dye makes it red; into the empty stand, no.
constexpr std::array dye{
    ItemRule{[] { return selected(Cup) && cupHolds(Held); }, [] { say(38); }},
    ItemRule{[] { return selected(Cup) && cupHolds(Stage2); },
             [] {
                 useUp(Dye);
                 become(Cup, Stage3);
                 deselect();
                 closeUpTo(Cup);
                 say(47);
             }},
    ItemRule{Always, [] { say(37); }},
};

constexpr std::array banknote{
    ItemRule{[] { return selected(Hammer); }, [] { say(92); }},
    ItemRule{Always, [] { say(40); }},
};

// The pen stand: empty, with water, with red water. The number memo is
// dipped into the red water; the cup keeps it red.
constexpr std::array cup{
    ItemRule{[] { return selected(Dye) && cupHolds(Held); }, [] { say(46); }},
    ItemRule{[] { return selected(Dye) && cupHolds(Stage2); },
             [] {
                 useUp(Dye);
                 become(Cup, Stage3);
                 deselect();
                 say(47);
             }},
    ItemRule{[] { return selected(NumberMemo) && cupHolds(Stage2); }, [] { say(59); }},
    ItemRule{[] { return selected(NumberMemo) && cupHolds(Stage3); },
             [] {
                 become(NumberMemo, Stage2);
                 deselect();
                 closeUpTo(NumberMemo);
                 say(60);
             }},
    ItemRule{[] {
                 return (selected(RedMemo) || selected(Picture)) &&
                        (cupHolds(Stage2) || cupHolds(Stage3));
             },
             [] { say(88); }},
    ItemRule{[] { return cupHolds(Held); }, [] { say(45); }},
    ItemRule{[] { return cupHolds(Stage2); }, [] { say(48); }},
    ItemRule{[] { return cupHolds(Stage3); }, [] { say(49); }},
};

// Rubbed over the red memo, the pencil brings out its hidden word.
constexpr std::array pencil{
    ItemRule{[] { return selected(NumberMemo); }, [] { say(88); }},
    ItemRule{[] { return selected(RedMemo); },
             [] {
                 useUp(Pencil);
                 become(RedMemo, Stage2);
                 deselect();
                 closeUpTo(RedMemo);
                 say(60);
             }},
    ItemRule{Always, [] { say(75); }},
};

// Bent with the pliers, then like the picture: the key to the exit.
constexpr std::array wire{
    ItemRule{[] { return selected(Pliers) && is(Wire, Held); },
             [] {
                 become(Wire, Stage2);
                 deselect();
                 say(50);
             }},
    ItemRule{[] { return selected(Picture) && is(Wire, Held); }, [] { say(54); }},
    ItemRule{[] { return selected(Picture) && is(Wire, Stage2); },
             [] {
                 useUp(Pliers);
                 useUp(Picture);
                 become(Wire, Stage3);
                 deselect();
                 say(55);
             }},
    ItemRule{[] { return is(Wire, Held); }, [] { say(51); }},
    ItemRule{[] { return is(Wire, Stage2); }, [] { say(53); }},
    ItemRule{[] { return is(Wire, Stage3); }, [] { say(74); }},
};

// 5736, and after the red water a hint at the back of the bed.
constexpr std::array numberMemo{
    ItemRule{[] { return is(NumberMemo, Held) && selected(Cup) && cupHolds(Stage2); },
             [] { say(59); }},
    ItemRule{[] { return is(NumberMemo, Held) && selected(Cup) && cupHolds(Stage3); },
             [] {
                 become(NumberMemo, Stage2);
                 deselect();
                 say(60);
             }},
    ItemRule{[] { return is(NumberMemo, Held) && selected(Dye); }, [] { say(46); }},
    ItemRule{[] { return selected(Pencil); }, [] { say(88); }},
    ItemRule{[] { return selected(Scissors); }, [] { say(77); }},
    ItemRule{[] { return is(NumberMemo, Held); }, [] { say(57); }},
    ItemRule{[] { return is(NumberMemo, Stage2) && taken(Capsule); }, [] { say(96); }},
    ItemRule{[] { return is(NumberMemo, Stage2); }, [] { say(58); }},
};

// 逆 in red, and after the pencil a hint at the ceiling.
constexpr std::array redMemo{
    ItemRule{[] { return is(RedMemo, Held) && selected(Pencil); },
             [] {
                 useUp(Pencil);
                 become(RedMemo, Stage2);
                 deselect();
                 say(60);
             }},
    ItemRule{[] { return selected(Cup) && cupHolds(Stage3); }, [] { say(88); }},
    ItemRule{[] { return selected(Dye); }, [] { say(88); }},
    ItemRule{[] { return selected(Scissors); }, [] { say(77); }},
    ItemRule{[] { return is(RedMemo, Held); }, [] { say(62); }},
    ItemRule{[] { return is(RedMemo, Stage2) && taken(GreenKey); }, [] { say(95); }},
    ItemRule{[] { return is(RedMemo, Stage2); }, [] { say(63); }},
};

// The picture shows the shape the wire must take.
constexpr std::array picture{
    ItemRule{[] { return selected(Wire) && is(Wire, Stage2); },
             [] {
                 useUp(Pliers);
                 useUp(Picture);
                 become(Wire, Stage3);
                 deselect();
                 closeUpTo(Wire);
                 say(55);
             }},
    ItemRule{[] { return selected(Wire); }, [] { say(64); }},
    ItemRule{[] { return selected(Cup) && cupHolds(Stage3); }, [] { say(88); }},
    ItemRule{[] { return selected(Dye); }, [] { say(88); }},
    ItemRule{[] { return selected(Pencil); }, [] { say(88); }},
    ItemRule{[] { return selected(Scissors); }, [] { say(77); }},
    ItemRule{Always, [] { say(76); }},
};

}  // namespace

void closeUpCapsule() { runItemRules(capsule); }
void closeUpDye() { runItemRules(dye); }
void closeUpBanknote() { runItemRules(banknote); }
void closeUpCup() { runItemRules(cup); }
void closeUpPencil() { runItemRules(pencil); }
void closeUpWire() { runItemRules(wire); }
void closeUpNumberMemo() { runItemRules(numberMemo); }
void closeUpRedMemo() { runItemRules(redMemo); }
void closeUpPicture() { runItemRules(picture); }

// Items that only ever get one remark, whatever is selected.
void closeUpKey() { say(35); }
void closeUpGreenKey() { say(41); }
void closeUpScissors() { say(42); }
void closeUpHammer() { say(43); }
void closeUpPliers() { say(44); }
void closeUpBattery() { say(56); }
