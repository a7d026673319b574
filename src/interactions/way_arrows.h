// Where each edge strip shows its arrow: inside the strip near the screen's
// edge, clear of every object that a rule of the view acts on (its rule's
// rectangles, whatever the state), as near the strip's middle as that allows. Worked out from the
// rule tables when the game starts, so a new rule moves an arrow aside by itself. The frame
// loop hands the current view's spots to the drawing.
#pragma once

#include <array>
#include <utility>

#include "interactions/rule_tables.h"
#include "presentation/way_arrow.h"
#include "room/layout.h"
#include "room/navigation.h"

namespace way_arrows {

constexpr bool overlaps(const Rect& a, const Rect& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

template <std::size_t... I>
constexpr std::array<Effect, ViewCount> walksTo(std::index_sequence<I...>) {
    return {&GoTo<static_cast<View>(I)>...};
}

// True when a rule covers an object under the arrow: the rows that answer
// anywhere cover no object of their own, and a wide side area that walks
// where its strip walks (the entrance wall's) is no object either.
constexpr bool coversAnObject(const Rule& rule, const Rect& box, View stripTo) {
    constexpr auto walks = walksTo(std::make_index_sequence<ViewCount>{});
    if (rule.area.x1 == Anywhere.x1) return false;
    if (stripTo != NoStrip && rule.effect != nullptr && rule.effect == walks[indexOf(stripTo)])
        return false;
    return overlaps(rule.area, box) || overlaps(rule.orArea, box);
}

constexpr bool clearOfRules(RuleSet rules, const Rect& box, View stripTo) {
    for (const Rule& rule : rules)
        if (coversAnObject(rule, box, stripTo)) return false;
    return true;
}

// Tries spots along the strip, near the screen's edge, from its middle
// outwards 8 pixels apart, clear of the corners where the strips cross.
// `outward` is the way the arrow points.
constexpr Point spotIn(RuleSet rules, const Rect& strip, Point outward, View stripTo) {
    const bool across = outward.x == 0;  // the strip runs along the top or the bottom
    const int mid = across ? (strip.x1 + strip.x2) / 2 : (strip.y1 + strip.y2) / 2;
    const int low = (across ? strip.x1 : strip.y1) + 44, high = (across ? strip.x2 : strip.y2) - 44;
    const int edge = across ? (outward.y > 0 ? strip.y2 - WayArrowInset : strip.y1 + WayArrowInset)
                            : (outward.x > 0 ? strip.x2 - WayArrowInset : strip.x1 + WayArrowInset);
    for (int step = 0; mid - step >= low || mid + step <= high; step += 8) {
        for (int along : {mid + step, mid - step}) {
            if (along < low || along > high) continue;
            const Point at = across ? Point{along, edge} : Point{edge, along};
            if (clearOfRules(rules, wayArrowBox(at, !across), stripTo)) return at;
        }
    }
    return across ? Point{mid, edge} : Point{edge, mid};
}

constexpr WayArrows spotsOf(View view) {
    const RuleSet rules = viewRules[indexOf(view)];
    const Neighbours n = navigationTable[indexOf(view)];
    return {{spotIn(rules, layout::TopStrip, {0, -1}, n.up),
             spotIn(rules, layout::BottomStrip, {0, 1}, n.down),
             spotIn(rules, layout::LeftStrip, {-1, 0}, n.left),
             spotIn(rules, layout::RightStrip, {1, 0}, n.right)}};
}

}  // namespace way_arrows

// Indexed by view: the arrow spots of its up, down, left and right strips.
// (Worked out when the game starts rather than by the compiler: a sanitizer
// build cannot compare the rules' function pointers in a constant.)
inline const auto wayArrowSpots = [] {
    std::array<WayArrows, ViewCount> spots{};
    for (int v = 0; v < ViewCount; ++v)
        spots[static_cast<std::size_t>(v)] = way_arrows::spotsOf(static_cast<View>(v));
    return spots;
}();
