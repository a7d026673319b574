// Which view leads into which through a rule of the view's own (a click on
// the chest walks to the chest): the ways into each close view, read off the
// rule tables. The save checks a close view's way back against them.
#pragma once

#include <array>
#include <utility>

#include "interactions/rule_tables.h"

namespace entrances {
template <std::size_t... I>
constexpr std::array<Effect, ViewCount> goToEffects(std::index_sequence<I...>) {
    return {&GoTo<static_cast<View>(I)>...};
}
}  // namespace entrances

// True when a rule of `from` walks to `to`.
constexpr bool leadsInto(View from, View to) {
    if (!isView(static_cast<int>(from)) || !isView(static_cast<int>(to))) return false;
    constexpr auto walks = entrances::goToEffects(std::make_index_sequence<ViewCount>{});
    for (const Rule& rule : viewRules[indexOf(from)])
        if (rule.effect != nullptr && rule.effect == walks[indexOf(to)]) return true;
    return false;
}
