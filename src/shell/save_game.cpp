#include "shell/save_game.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::string_view Header = "pomurin-escape save ";

struct FlagField {
    std::string_view name;
    Flag GameState::*member;
};

constexpr std::array flagFields{
    FlagField{"innerDoorUnlocked", &GameState::innerDoorUnlocked},
    FlagField{"waterRunning", &GameState::waterRunning},
    FlagField{"stringCut", &GameState::stringCut},
    FlagField{"soundMachinePowered", &GameState::soundMachinePowered},
    FlagField{"greenLockOpen", &GameState::greenLockOpen},
    FlagField{"digitLockSolved", &GameState::digitLockSolved},
    FlagField{"kanaLockSolved", &GameState::kanaLockSolved},
    FlagField{"exitUnlocked", &GameState::exitUnlocked},
    FlagField{"zoom4", &GameState::zoom4},
    FlagField{"zoom10", &GameState::zoom10},
    FlagField{"zoom16", &GameState::zoom16},
    FlagField{"zoom17", &GameState::zoom17},
    FlagField{"zoom31", &GameState::zoom31},
    FlagField{"zoom32", &GameState::zoom32},
    FlagField{"zoom34", &GameState::zoom34},
};

// The states each item can reach in play, one bit per state (bit 0 UsedUp,
// bit 1 None, bit 2 Held, bit 3 Stage2, bit 4 Stage3), indexed by ItemId.
constexpr std::uint8_t U = 1 << 0, N = 1 << 1, H = 1 << 2, S2 = 1 << 3, S3 = 1 << 4;
constexpr std::array<std::uint8_t, ItemCount> reachableStates{
    N | H | U,            // Capsule: broken open with the Hammer
    N | H | U,            // Key: unlocks the inner door
    N | H | U,            // Dye: poured into the Cup
    N | H,                // Banknote: kept to the end
    N | H | U,            // GreenKey: opens the green lock
    N | H | U,            // Scissors: cut the string
    N | H | U,            // Hammer: breaks the Capsule
    N | H | U,            // Pliers: used up bending the Wire
    N | H | S2 | S3,      // Cup: empty, with water, with red water
    N | H | U,            // Pencil: rubbed over the RedMemo
    N | H | S2 | S3 | U,  // Wire: bent, bent like the Picture, in the exit door
    N | H | U,            // Battery: in the sound machine
    N | H | S2,           // NumberMemo: dipped into the red water
    N | H | S2,           // RedMemo: rubbed with the Pencil
    N | H | U,            // Picture: used up bending the Wire
};

// What play guarantees between the fields, each rule one way: when `item`
// is in one of `states`, the other side holds too. A save that breaks one was
// not written by play.
using Field = Flag GameState::*;
using enum ItemId;

// An item used up (or found) means its effect is in place.
struct ItemNeedsFlag {
    ItemId item;
    std::uint8_t states;
    Field flag;
};
constexpr std::array itemNeedsFlag{
    ItemNeedsFlag{Key, H | U, &GameState::digitLockSolved},  // lies on the bed once it opened
    ItemNeedsFlag{Key, U, &GameState::innerDoorUnlocked},
    ItemNeedsFlag{Scissors, U, &GameState::stringCut},
    ItemNeedsFlag{Battery, U, &GameState::soundMachinePowered},
    ItemNeedsFlag{GreenKey, U, &GameState::greenLockOpen},
    ItemNeedsFlag{Wire, U, &GameState::exitUnlocked},
    ItemNeedsFlag{Dye, H | U, &GameState::kanaLockSolved},  // lies in the kana lock's box
    // Found in room two, or filled at its tap.
    ItemNeedsFlag{Scissors, H | U, &GameState::innerDoorUnlocked},
    ItemNeedsFlag{Pliers, H | U, &GameState::innerDoorUnlocked},
    ItemNeedsFlag{Hammer, H | U, &GameState::innerDoorUnlocked},
    ItemNeedsFlag{Cup, S2 | S3, &GameState::innerDoorUnlocked},
};

// A flag that only using up an item sets.
struct FlagNeedsItem {
    Field flag;
    ItemId item;
};
constexpr std::array flagNeedsItem{
    FlagNeedsItem{&GameState::innerDoorUnlocked, Key},
    FlagNeedsItem{&GameState::stringCut, Scissors},
    FlagNeedsItem{&GameState::soundMachinePowered, Battery},
    FlagNeedsItem{&GameState::greenLockOpen, GreenKey},
    FlagNeedsItem{&GameState::exitUnlocked, Wire},
};

// Items that change together in one combination.
struct ItemNeedsItem {
    ItemId item;
    std::uint8_t states;
    ItemId other;
    std::uint8_t otherStates;
};
constexpr std::array itemNeedsItem{
    ItemNeedsItem{Capsule, U, Hammer, U},  // the hammer breaks the capsule
    ItemNeedsItem{Hammer, U, Capsule, U},
    ItemNeedsItem{Capsule, U, Picture, H | U},  // the picture was inside
    ItemNeedsItem{Picture, H | U, Capsule, U},
    ItemNeedsItem{Dye, U, Cup, S3},  // the dye reddens the water
    ItemNeedsItem{Cup, S3, Dye, U},
    ItemNeedsItem{NumberMemo, S2, Cup, S3},  // dipped into the red water
    ItemNeedsItem{Pencil, U, RedMemo, S2},   // the pencil rubbed over the memo
    ItemNeedsItem{RedMemo, S2, Pencil, U},
    ItemNeedsItem{Pliers, U, Picture, U},  // the wire bent like the picture
    ItemNeedsItem{Picture, U, Pliers, U},
    ItemNeedsItem{Pliers, U, Wire, S3 | U},
    ItemNeedsItem{Wire, S3 | U, Pliers, U},
};

// Views behind a door or a lock.
struct ViewNeedsFlag {
    int first, last;
    Field flag;
};
constexpr std::array viewNeedsFlag{
    ViewNeedsFlag{24, 40, &GameState::innerDoorUnlocked},  // room two
    ViewNeedsFlag{33, 35, &GameState::greenLockOpen},      // behind the green lock
    ViewNeedsFlag{18, 18, &GameState::stringCut},          // what the string held shut
};

std::uint8_t bitOf(ItemState state) { return 1 << (static_cast<int>(state) + 1); }

const char* itemName(ItemId item) {
    constexpr std::array<const char*, ItemCount> names{
        "Capsule", "Key",    "Dye",  "Banknote", "GreenKey",   "Scissors", "Hammer", "Pliers",
        "Cup",     "Pencil", "Wire", "Battery",  "NumberMemo", "RedMemo",  "Picture"};
    return names[static_cast<std::size_t>(item)];
}

const char* flagName(Field flag);

// Empty when the record keeps every rule above, else the first it breaks.
std::string brokenRule(const GameState& s) {
    auto in = [&](ItemId item, std::uint8_t states) {
        return (bitOf(s.itemState[item]) & states) != 0;
    };
    for (const ItemNeedsFlag& r : itemNeedsFlag)
        if (in(r.item, r.states) && s.*r.flag == 0)
            return std::string(itemName(r.item)) + " is in a form play gives only after " +
                   flagName(r.flag);
    for (const FlagNeedsItem& r : flagNeedsItem)
        if (s.*r.flag != 0 && s.itemState[r.item] != ItemState::UsedUp)
            return std::string(flagName(r.flag)) + " is set but " + itemName(r.item) +
                   " is not used up";
    for (const ItemNeedsItem& r : itemNeedsItem)
        if (in(r.item, r.states) && !in(r.other, r.otherStates))
            return std::string(itemName(r.item)) + " and " + itemName(r.other) +
                   " are in forms that play never gives together";
    for (const ViewNeedsFlag& r : viewNeedsFlag)
        if (s.currentView >= r.first && s.currentView <= r.last && s.*r.flag == 0)
            return "view " + std::to_string(s.currentView) + " cannot be reached before " +
                   flagName(r.flag);
    return {};
}

bool reachable(ItemId item, std::int64_t state) {
    if (state < -1 || state > 3) return false;
    return (reachableStates[static_cast<std::size_t>(item)] >> (state + 1)) & 1;
}

void appendLine(std::string& out, std::string_view name, const std::int64_t* values,
                std::size_t count) {
    out += name;
    for (std::size_t i = 0; i < count; ++i) {
        char digits[24];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, values[i]);
        out += ' ';
        out.append(digits, end);
    }
    out += '\n';
}

void appendLine(std::string& out, std::string_view name, std::int64_t value) {
    appendLine(out, name, &value, 1);
}

template <std::size_t Count, typename T>
void appendArray(std::string& out, std::string_view name, const std::array<T, Count>& array) {
    std::array<std::int64_t, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) values[i] = static_cast<std::int64_t>(array[i]);
    appendLine(out, name, values.data(), Count);
}

// Reads "NAME v1 v2 ..." with exactly `count` decimal numbers, each between
// min and max; single spaces only.
bool readLine(std::string_view line, std::string_view name, std::int64_t* values, std::size_t count,
              std::int64_t min, std::int64_t max) {
    if (!line.starts_with(name)) return false;
    line.remove_prefix(name.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (line.empty() || line.front() != ' ') return false;
        line.remove_prefix(1);
        std::int64_t n = 0;
        auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), n);
        if (ec != std::errc{} || end == line.data() || n < min || n > max) return false;
        // One spelling per number: no "+", no leading zeros, no "-0".
        std::size_t used = static_cast<std::size_t>(end - line.data());
        char canonical[24];
        auto [cend, cec] = std::to_chars(canonical, canonical + sizeof canonical, n);
        if (std::string_view(canonical, static_cast<std::size_t>(cend - canonical)) !=
            line.substr(0, used))
            return false;
        values[i] = n;
        line.remove_prefix(used);
    }
    return line.empty();
}

SaveReading refuse(std::string problem) { return {std::nullopt, std::move(problem)}; }

const char* flagName(Field flag) {
    for (const FlagField& f : flagFields)
        if (f.member == flag) return f.name.data();
    return "?";
}

}  // namespace

std::uint32_t saveChecksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string formatSave(const GameState& state) {
    std::string out;
    out.reserve(512);
    out += Header;
    out += std::to_string(SaveFormatVersion);
    out += '\n';
    appendLine(out, "clickCount", state.clickCount);
    appendLine(out, "currentView", state.currentView);
    appendArray(out, "itemState", state.itemState.cells);
    appendLine(out, "selectedItem", static_cast<std::int64_t>(state.selectedItem));
    appendLine(out, "closeUpItem", static_cast<std::int64_t>(state.closeUpItem));
    appendArray(out, "digitDial", state.digitDial);
    appendArray(out, "kanaDial", state.kanaDial);
    for (const FlagField& f : flagFields) appendLine(out, f.name, state.*f.member != 0 ? 1 : 0);
    char check[16];
    std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(saveChecksum(out)));
    out += "check ";
    out += check;
    out += '\n';
    return out;
}

SaveReading parseSave(std::string_view text) {
    if (text.size() > SaveTextLimit) return refuse("the file is too large to be a save");
    if (text.empty() || text.back() != '\n') return refuse("the file is cut short");

    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();) {
        std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // The version first, so that a later version's file is named as such.
    if (!lines.front().starts_with(Header)) return refuse("the file is not a save of this game");
    std::int64_t version = 0;
    if (!readLine(lines.front(), Header.substr(0, Header.size() - 1), &version, 1, 0, 1000000))
        return refuse("the file is not a save of this game");
    if (version != SaveFormatVersion)
        return refuse("the save is of another version (" + std::to_string(version) +
                      "; this game reads " + std::to_string(SaveFormatVersion) + ")");

    // The check covers every byte before its own line.
    constexpr std::size_t FieldLines = 7 + flagFields.size();
    if (lines.size() != 1 + FieldLines + 1) return refuse("the save is cut short or damaged");
    const std::string_view checkLine = lines.back();
    const std::string_view body = text.substr(0, text.size() - checkLine.size() - 1);
    char check[24];
    std::snprintf(check, sizeof check, "check %08x", static_cast<unsigned>(saveChecksum(body)));
    if (checkLine != check) return refuse("the save is damaged (its check does not match)");

    GameState state{};
    std::size_t at = 1;
    auto bad = [&](std::string_view field) {
        return refuse("the save's " + std::string(field) + " is out of range or garbled");
    };
    std::int64_t n[ItemCount] = {};
    if (!readLine(lines[at++], "clickCount", n, 1, 0, UINT32_MAX)) return bad("clickCount");
    state.clickCount = static_cast<std::uint32_t>(n[0]);
    if (!readLine(lines[at++], "currentView", n, 1, 0, ViewCount - 1)) return bad("currentView");
    state.currentView = static_cast<ViewId>(n[0]);
    if (!readLine(lines[at++], "itemState", n, ItemCount, -1, 3)) return bad("itemState");
    for (int i = 0; i < ItemCount; ++i) {
        if (!reachable(static_cast<ItemId>(i), n[i])) return bad("itemState");
        state.itemState.cells[static_cast<std::size_t>(i)] = static_cast<ItemState>(n[i]);
    }
    // Only an item the player holds can be selected or shown close up.
    for (auto [name, member] : {std::pair{"selectedItem", &GameState::selectedItem},
                                std::pair{"closeUpItem", &GameState::closeUpItem}}) {
        if (!readLine(lines[at++], name, n, 1, -1, ItemCount - 1)) return bad(name);
        const auto item = static_cast<ItemId>(n[0]);
        if (item != ItemId::NoItem && !isPositive(state.itemState[item])) return bad(name);
        state.*member = item;
    }
    for (auto [name, member] : {std::pair{"digitDial", &GameState::digitDial},
                                std::pair{"kanaDial", &GameState::kanaDial}}) {
        if (!readLine(lines[at++], name, n, 4, 0, 9)) return bad(name);
        for (std::size_t i = 0; i < 4; ++i) (state.*member)[i] = static_cast<std::int8_t>(n[i]);
    }
    for (const FlagField& f : flagFields) {
        if (!readLine(lines[at++], f.name, n, 1, 0, 1)) return bad(f.name);
        state.*f.member = static_cast<Flag>(n[0]);
    }
    if (std::string broken = brokenRule(state); !broken.empty())
        return refuse("the save's fields contradict each other (" + broken + ")");
    return {state, {}};
}
