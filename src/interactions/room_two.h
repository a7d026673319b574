// Room two, behind the door of view 19: the rules of the four walls 24 to 27
// and the close views 28 to 40, with the exit door of view 37 that ends the
// game. Each view's rules are tested top to bottom; the first that matches
// wins. The effects with branches are in room_two.cpp.
#pragma once

#include <array>

#include "interactions/hotspots.h"
#include "interactions/rules.h"

namespace room_two {

using enum ItemId;
using enum ItemState;

void greenLock();
void stove();
void runningWater();
Outcome exitDoor();

inline constexpr std::array view24{
    Rule{Always, {60, 258, 62, 202}, GoTo<28>},
    Rule{Always, {524, 799, 7, 134}, GoTo<30>},
    Rule{Always, {21, 266, 222, 372}, GoTo<31>},
    Rule{Always, {272, 529, 159, 372}, GoTo<32>},
};

// The door back to room one.
inline constexpr std::array view25{
    Rule{Always, {246, 482, 42, 389}, GoTo<1>},
};

// Opening the lock does not move the player; once open, its top band leads
// to view 34 and the rest to the toilet.
inline constexpr std::array view26{
    Rule{Clear<&G::greenLockOpen>, {253, 526, 0, 400}, greenLock},
    Rule{Set<&G::greenLockOpen>, {253, 526, 0, 50}, GoTo<34>},
    Rule{Set<&G::greenLockOpen>, {253, 526, 50, 400}, GoTo<33>},
};

// The player enters room two here. The wide side areas turn to the same
// walls as the edge strips.
inline constexpr std::array view27{
    Rule{Always, {498, 800, 187, 400}, GoTo<24>},
    Rule{Always, {176, 465, 0, 317}, GoTo<37>},
    Rule{Always, {280, 370, 317, 361}, GoTo<36>},
    Rule{Always, {0, 145, 0, 400}, GoTo<26>},
};

inline constexpr std::array view28{
    Rule{Always, {180, 569, 84, 359}, stove},
    Rule{Always, {180, 569, 2, 84}, GoTo<29>},
};

// The view above the stove has nothing to click.
inline constexpr std::array<Rule, 0> view29{};

inline constexpr std::array view30{
    Rule{Set<&G::waterRunning>, {261, 318, 74, 276}, runningWater},
    Rule{Set<&G::waterRunning>, {192, 315, 10, 140}, Lower<&G::waterRunning>},
    Rule{Clear<&G::waterRunning>, {192, 315, 10, 140}, Raise<&G::waterRunning>},
};

// The detail picture holds the scissors.
inline constexpr std::array view31{
    Rule{Clear<&G::zoom31>, {172, 566, 81, 319}, Raise<&G::zoom31>},
    Rule{All<Set<&G::zoom31>, NotTaken<Scissors>>, hotspot::Scissors, Pick<Scissors, 25>},
    Rule{Set<&G::zoom31>, {0, 203, 140, 400}, Lower<&G::zoom31>},
};

inline constexpr std::array view32{
    Rule{Clear<&G::zoom32>, {210, 578, 49, 356}, Raise<&G::zoom32>},
    Rule{Set<&G::zoom32>, {0, 241, 105, 400}, Lower<&G::zoom32>},
};

inline constexpr std::array view33{
    Rule{Always, Anywhere, Say<26>},
};

// In the detail the side bands close it before its middle answers; the band
// below leads on in both pictures.
inline constexpr std::array view34{
    Rule{Set<&G::zoom34>, {0, 87, 0, 314}, {695, 800, 0, 314}, Lower<&G::zoom34>},
    Rule{Set<&G::zoom34>, {68, 717, 36, 315}, Say<67>},
    Rule{Clear<&G::zoom34>, {68, 717, 36, 315}, Raise<&G::zoom34>},
    Rule{Always, {68, 717, 315, 350}, GoTo<35>},
};

inline constexpr std::array view35{
    Rule{NotTaken<Pliers>, hotspot::Pliers, Pick<Pliers, 27>},
};

inline constexpr std::array view36{
    Rule{Always, {271, 536, 114, 333}, Say<28>},
};

inline constexpr std::array view37{
    Rule{Always, {226, 573, 0, 400}, exitDoor},
    Rule{Always, {675, 800, 232, 400}, GoTo<38>},
};

inline constexpr std::array view38{
    Rule{Always, {187, 570, 164, 370}, GoTo<39>},
    Rule{Always, {222, 630, 0, 58}, GoTo<40>},
};

inline constexpr std::array view39{
    Rule{NotTaken<Hammer>, hotspot::Hammer, Pick<Hammer, 32>},
};

inline constexpr std::array view40{
    Rule{Always, Anywhere, Say<31>},
};

}  // namespace room_two
