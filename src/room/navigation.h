// Walking between views through the edge strips.
#pragma once

#include <array>
#include <cstdint>

#include "room/game_state.h"
#include "room/layout.h"

// The "no strip on that side" of the table.
constexpr std::int32_t NoStrip = -1;

struct Neighbours {
    std::int32_t up, down, left, right;  // NoStrip: none on that side
};

// Up, down, left, right. The walls of each room form a ring through the side
// strips; every close view leads back down to where it is entered from.
inline constexpr auto navigationTable = std::to_array<Neighbours>({
    {NoStrip, NoStrip, 3, 1},         // 0  wall
    {NoStrip, NoStrip, 0, 2},         // 1  wall
    {NoStrip, NoStrip, 1, 3},         // 2  wall
    {NoStrip, NoStrip, 2, 0},         // 3  wall
    {NoStrip, 0, NoStrip, NoStrip},   // 4  chest of drawers
    {NoStrip, 4, NoStrip, NoStrip},   // 5  top of the chest
    {NoStrip, 0, NoStrip, NoStrip},   // 6  desk
    {NoStrip, 6, NoStrip, NoStrip},   // 7  box on the desk
    {NoStrip, 7, NoStrip, NoStrip},   // 8  digit lock
    {NoStrip, 0, NoStrip, NoStrip},   // 9  under the desk
    {NoStrip, 2, NoStrip, NoStrip},   // 10 bed
    {NoStrip, 10, NoStrip, NoStrip},  // 11 foot of the bed
    {NoStrip, 10, NoStrip, NoStrip},  // 12 under the bed
    {NoStrip, 10, NoStrip, NoStrip},  // 13 behind the bed
    {NoStrip, 1, NoStrip, NoStrip},   // 14 window
    {NoStrip, 14, NoStrip, NoStrip},  // 15 corner under the window
    {NoStrip, 3, NoStrip, NoStrip},   // 16 the string
    {NoStrip, 3, NoStrip, NoStrip},   // 17 below the string
    {NoStrip, 16, NoStrip, NoStrip},  // 18 what the string held shut
    {NoStrip, 3, NoStrip, NoStrip},   // 19 door to room two
    {NoStrip, 0, NoStrip, NoStrip},   // 20 ceiling
    {NoStrip, 10, NoStrip, NoStrip},  // 21 sound machine
    {NoStrip, 10, NoStrip, NoStrip},  // 22 box on the headboard
    {NoStrip, 22, NoStrip, NoStrip},  // 23 kana lock
    {NoStrip, NoStrip, 27, 25},       // 24 wall
    {NoStrip, NoStrip, 24, 26},       // 25 wall
    {NoStrip, NoStrip, 25, 27},       // 26 wall
    {NoStrip, NoStrip, 26, 24},       // 27 wall
    {NoStrip, 24, NoStrip, NoStrip},  // 28 stove
    {NoStrip, 28, NoStrip, NoStrip},  // 29 above the stove
    {NoStrip, 24, NoStrip, NoStrip},  // 30 tap
    {NoStrip, 24, NoStrip, NoStrip},  // 31 cupboard
    {NoStrip, 24, NoStrip, NoStrip},  // 32 cabinet
    {NoStrip, 26, NoStrip, NoStrip},  // 33 toilet
    {NoStrip, 26, NoStrip, NoStrip},  // 34 shelf over the toilet
    {NoStrip, 34, NoStrip, NoStrip},  // 35 on the shelf
    {NoStrip, 27, NoStrip, NoStrip},  // 36 shoes
    {NoStrip, 27, NoStrip, NoStrip},  // 37 exit door
    {NoStrip, 37, NoStrip, NoStrip},  // 38 shoe cabinet
    {NoStrip, 38, NoStrip, NoStrip},  // 39 in the cabinet
    {NoStrip, 38, NoStrip, NoStrip},  // 40 on top of the cabinet
});
static_assert(navigationTable.size() == ViewCount);

// The four edge strips of a view in the order a click tests them (and they
// are drawn): up, down, left, right.
struct Strip {
    Rect area;
    std::int32_t to;  // NoStrip: not shown, not walked through
};
constexpr std::array<Strip, 4> stripsOf(const Neighbours& n) {
    return {{{layout::TopStrip, n.up},
             {layout::BottomStrip, n.down},
             {layout::LeftStrip, n.left},
             {layout::RightStrip, n.right}}};
}
