// The close-up window: the rules of a click on the picture of the item it
// shows. With a tool or an ingredient selected in the bar, the item is worked
// on; otherwise the player says something about it. Where the click lands in
// the window does not matter: the first row whose condition holds applies.
// A combination that can be made from both sides (the dye into the cup, the
// memo dipped, the memo rubbed, the wire shaped) is one effect that both
// items' rows name.
#pragma once

#include <array>

#include "interactions/rules.h"

namespace items {

using enum ItemId;
using enum ItemState;

// Broken open with the hammer, the capsule gives up the picture.
void capsuleBroken();
// The dye poured into the water: red water. The close-up shows the cup.
void dyeIntoCup();
// The number memo dipped into the red water shows its hint.
void memoDipped();
// The pencil rubbed over the red memo brings out its hidden word.
void memoRubbed();
// The bent wire shaped like the picture: the key to the exit.
void wireShaped();
void wireBent();

inline constexpr std::array capsule{
    Rule{Selected<Hammer>, capsuleBroken},
    Rule{Always, Say<33>},
};

inline constexpr std::array key{
    Rule{Always, Say<35>},
};

// Poured into plain water, the dye makes it red; into the empty stand, no.
inline constexpr std::array dye{
    Rule{All<Selected<Cup>, Is<Cup, Held>>, Say<38>},
    Rule{All<Selected<Cup>, Is<Cup, stage::CupWater>>, dyeIntoCup},
    Rule{Always, Say<37>},
};

inline constexpr std::array banknote{
    Rule{Selected<Hammer>, Say<92>},
    Rule{Always, Say<40>},
};

inline constexpr std::array greenKey{
    Rule{Always, Say<41>},
};

inline constexpr std::array scissors{
    Rule{Always, Say<42>},
};

inline constexpr std::array hammer{
    Rule{Always, Say<43>},
};

inline constexpr std::array pliers{
    Rule{Always, Say<44>},
};

// The pen stand: empty, with water, with red water. The number memo is
// dipped into the red water; the cup keeps it red.
inline constexpr std::array cup{
    Rule{All<Selected<Dye>, Is<Cup, Held>>, Say<46>},
    Rule{All<Selected<Dye>, Is<Cup, stage::CupWater>>, dyeIntoCup},
    Rule{All<Selected<NumberMemo>, Is<Cup, stage::CupWater>>, Say<59>},
    Rule{All<Selected<NumberMemo>, Is<Cup, stage::CupRedWater>>, memoDipped},
    Rule{All<Any<Selected<RedMemo>, Selected<Picture>>,
             Any<Is<Cup, stage::CupWater>, Is<Cup, stage::CupRedWater>>>,
         Say<88>},
    Rule{Is<Cup, Held>, Say<45>},
    Rule{Is<Cup, stage::CupWater>, Say<48>},
    Rule{Is<Cup, stage::CupRedWater>, Say<49>},
};

inline constexpr std::array pencil{
    Rule{Selected<NumberMemo>, Say<88>},
    Rule{Selected<RedMemo>, memoRubbed},
    Rule{Always, Say<75>},
};

// Bent with the pliers, then like the picture.
inline constexpr std::array wire{
    Rule{All<Selected<Pliers>, Is<Wire, Held>>, wireBent},
    Rule{All<Selected<Picture>, Is<Wire, Held>>, Say<54>},
    Rule{All<Selected<Picture>, Is<Wire, stage::WireBent>>, wireShaped},
    Rule{Is<Wire, Held>, Say<51>},
    Rule{Is<Wire, stage::WireBent>, Say<53>},
    Rule{Is<Wire, stage::WireShaped>, Say<74>},
};

inline constexpr std::array battery{
    Rule{Always, Say<56>},
};

// 5736, and after the red water a hint at the back of the bed.
inline constexpr std::array numberMemo{
    Rule{All<Is<NumberMemo, Held>, Selected<Cup>, Is<Cup, stage::CupWater>>, Say<59>},
    Rule{All<Is<NumberMemo, Held>, Selected<Cup>, Is<Cup, stage::CupRedWater>>, memoDipped},
    Rule{All<Is<NumberMemo, Held>, Selected<Dye>>, Say<46>},
    Rule{Selected<Pencil>, Say<88>},
    Rule{Selected<Scissors>, Say<77>},
    Rule{Is<NumberMemo, Held>, Say<57>},
    Rule{All<Is<NumberMemo, stage::MemoRevealed>, Taken<Capsule>>, Say<96>},
    Rule{Is<NumberMemo, stage::MemoRevealed>, Say<58>},
};

// 逆 in red, and after the pencil a hint at the ceiling.
inline constexpr std::array redMemo{
    Rule{All<Is<RedMemo, Held>, Selected<Pencil>>, memoRubbed},
    Rule{All<Selected<Cup>, Is<Cup, stage::CupRedWater>>, Say<88>},
    Rule{Selected<Dye>, Say<88>},
    Rule{Selected<Scissors>, Say<77>},
    Rule{Is<RedMemo, Held>, Say<62>},
    Rule{All<Is<RedMemo, stage::MemoRevealed>, Taken<GreenKey>>, Say<95>},
    Rule{Is<RedMemo, stage::MemoRevealed>, Say<63>},
};

// The picture shows the shape the wire must take.
inline constexpr std::array picture{
    Rule{All<Selected<Wire>, Is<Wire, stage::WireBent>>, wireShaped},
    Rule{Selected<Wire>, Say<64>},
    Rule{All<Selected<Cup>, Is<Cup, stage::CupRedWater>>, Say<88>},
    Rule{Selected<Dye>, Say<88>},
    Rule{Selected<Pencil>, Say<88>},
    Rule{Selected<Scissors>, Say<77>},
    Rule{Always, Say<76>},
};

}  // namespace items
