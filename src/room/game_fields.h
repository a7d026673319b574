// Every field of the game record, listed once: its name (the name that the
// replay tool's scripts and the save file use), its member, its new-game
// value and the range of each of its values. The reset, the save file, the
// frame key and the replay tool's fields all walk this list, so a new flag
// is one row here (and its member in game_state.h). Below it, each item's
// name and the forms it can reach, one row per item.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "room/game_state.h"

template <typename T>
struct GameField {
    std::string_view name;
    T GameState::*member;
    std::int64_t newGame;   // every value of the field in a new game
    std::int64_t min, max;  // the range of each value in play
};
// (Spelled out for clang 14, the browser build's compiler, which deduces no
// aggregate's arguments by itself.)
template <typename T>
GameField(std::string_view, T GameState::*, std::int64_t, std::int64_t, std::int64_t)
    -> GameField<T>;

// In the order of the save file's lines.
inline constexpr std::tuple gameFields{
    GameField{"clickCount", &GameState::clickCount, 0, 0, UINT32_MAX},
    GameField{"currentView", &GameState::currentView, 0, 0, ViewCount - 1},
    GameField{"itemState", &GameState::itemState, 0, -1, 3},
    GameField{"selectedItem", &GameState::selectedItem, -1, -1, ItemCount - 1},
    GameField{"closeUpItem", &GameState::closeUpItem, -1, -1, ItemCount - 1},
    GameField{"digitDial", &GameState::digitDial, 0, 0, 9},
    GameField{"kanaDial", &GameState::kanaDial, 0, 0, 9},
    GameField{"innerDoorUnlocked", &GameState::innerDoorUnlocked, 0, 0, 1},
    GameField{"waterRunning", &GameState::waterRunning, 0, 0, 1},
    GameField{"stringCut", &GameState::stringCut, 0, 0, 1},
    GameField{"soundMachinePowered", &GameState::soundMachinePowered, 0, 0, 1},
    GameField{"greenLockOpen", &GameState::greenLockOpen, 0, 0, 1},
    GameField{"digitLockSolved", &GameState::digitLockSolved, 0, 0, 1},
    GameField{"kanaLockSolved", &GameState::kanaLockSolved, 0, 0, 1},
    GameField{"exitUnlocked", &GameState::exitUnlocked, 0, 0, 1},
    GameField{"zoom4", &GameState::zoom4, 0, 0, 1},
    GameField{"zoom10", &GameState::zoom10, 0, 0, 1},
    GameField{"zoom16", &GameState::zoom16, 0, 0, 1},
    GameField{"zoom17", &GameState::zoom17, 0, 0, 1},
    GameField{"zoom31", &GameState::zoom31, 0, 0, 1},
    GameField{"zoom32", &GameState::zoom32, 0, 0, 1},
    GameField{"zoom34", &GameState::zoom34, 0, 0, 1},
    GameField{"cameFrom", &GameState::cameFrom, -1, -1, ViewCount - 1},
    GameField{"combineTaught", &GameState::combineTaught, 0, 0, 1},
};
constexpr std::size_t GameFieldCount = std::tuple_size_v<decltype(gameFields)>;

// A member of GameState without its row above does not compile: the record
// is counted by how many values its braces take.
namespace game_fields_check {
struct AnyValue {
    template <typename T>
    constexpr operator T() const;
};
template <typename T, std::size_t... I>
constexpr bool bracesTake(std::index_sequence<I...>) {
    return requires { T{(void(I), AnyValue{})...}; };
}
template <typename T, std::size_t N = 1>
constexpr std::size_t memberCount() {
    if constexpr (bracesTake<T>(std::make_index_sequence<N>{}))
        return memberCount<T, N + 1>();
    else
        return N - 1;
}
}  // namespace game_fields_check
static_assert(game_fields_check::memberCount<GameState>() == GameFieldCount,
              "every member of GameState needs its row in gameFields");

// Calls visit(field) for every row, in order.
template <typename Visit>
constexpr void forEachGameField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, gameFields);
}

// --- A field's values as numbers: one for a plain field, one per cell for
// the item states and the dials. ----------------------------------------------

template <typename T>
struct FieldValues {
    static constexpr std::size_t count = 1;
    static std::int64_t get(const T& v, std::size_t) { return static_cast<std::int64_t>(v); }
    static void set(T& v, std::size_t, std::int64_t n) { v = static_cast<T>(n); }
};
template <typename T, std::size_t N>
struct FieldValues<std::array<T, N>> {
    static constexpr std::size_t count = N;
    static std::int64_t get(const std::array<T, N>& v, std::size_t i) {
        return static_cast<std::int64_t>(v[i]);
    }
    static void set(std::array<T, N>& v, std::size_t i, std::int64_t n) {
        v[i] = static_cast<T>(n);
    }
};
template <>
struct FieldValues<ItemStates> : FieldValues<decltype(ItemStates::cells)> {
    static std::int64_t get(const ItemStates& v, std::size_t i) {
        return static_cast<std::int64_t>(v.cells[i]);
    }
    static void set(ItemStates& v, std::size_t i, std::int64_t n) {
        v.cells[i] = static_cast<ItemState>(n);
    }
};

template <typename T>
constexpr std::size_t valueCount(const GameField<T>&) {
    return FieldValues<T>::count;
}
// The most values one field has (the item states).
inline constexpr std::size_t MaxFieldValues = [] {
    std::size_t most = 0;
    forEachGameField([&](const auto& field) {
        if (valueCount(field) > most) most = valueCount(field);
    });
    return most;
}();
// A flag: 0 false, anything else true; written as 0 or 1.
template <typename T>
constexpr bool isFlag(const GameField<T>&) {
    return std::is_same_v<T, Flag>;
}
template <typename T>
std::int64_t fieldValue(const GameState& state, const GameField<T>& f, std::size_t i = 0) {
    return FieldValues<T>::get(state.*f.member, i);
}
template <typename T>
void setFieldValue(GameState& state, const GameField<T>& f, std::size_t i, std::int64_t n) {
    FieldValues<T>::set(state.*f.member, i, n);
}

// --- Each item's name and the forms it can reach in play ---------------------

// One bit per form: bit 0 UsedUp, bit 1 None, bit 2 Held, bit 3 Stage2,
// bit 4 Stage3.
namespace reach {
constexpr std::uint8_t U = 1 << 0, N = 1 << 1, H = 1 << 2, S2 = 1 << 3, S3 = 1 << 4;
}

struct ItemFacts {
    std::string_view name;   // as the replay tool's scripts and the save's reasons write it
    std::uint8_t reachable;  // the forms play can give it (reach::); the save refuses others
};

// Indexed by ItemId.
inline constexpr auto itemFacts = [] {
    using namespace reach;
    return std::to_array<ItemFacts>({
        {"Capsule", N | H | U},         // broken open with the Hammer
        {"Key", N | H | U},             // unlocks the inner door
        {"Dye", N | H | U},             // poured into the Cup
        {"Banknote", N | H},            // kept to the end
        {"GreenKey", N | H | U},        // opens the green lock
        {"Scissors", N | H | U},        // cut the string
        {"Hammer", N | H | U},          // breaks the Capsule
        {"Pliers", N | H | U},          // used up bending the Wire
        {"Cup", N | H | S2 | S3},       // empty, with water, with red water
        {"Pencil", N | H | U},          // rubbed over the RedMemo
        {"Wire", N | H | S2 | S3 | U},  // bent, bent like the Picture, in the exit door
        {"Battery", N | H | U},         // in the sound machine
        {"NumberMemo", N | H | S2},     // dipped into the red water
        {"RedMemo", N | H | S2},        // rubbed with the Pencil
        {"Picture", N | H | U},         // used up bending the Wire
    });
}();
static_assert(itemFacts.size() == ItemCount, "itemFacts: one row per item");

constexpr std::string_view itemName(ItemId item) {
    return itemFacts[static_cast<std::size_t>(item)].name;
}

constexpr bool reachable(ItemId item, std::int64_t state) {
    if (state < -1 || state > 3) return false;
    return (itemFacts[static_cast<std::size_t>(item)].reachable >> (state + 1)) & 1;
}
