#include "shell/save_game.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "interactions/entrances.h"
#include "room/game_fields.h"
#include "room/navigation.h"

namespace {

constexpr std::string_view Header = "pomurin-escape save ";

// The numbers of all the save's lines together.
constexpr std::size_t saveNumbers() {
    std::size_t numbers = 0;
    forEachGameField([&](const auto& field) { numbers += valueCount(field); });
    return numbers;
}
static_assert(GameFieldCount == SaveFormatLines && saveNumbers() == SaveFormatNumbers,
              "the save's lines changed: raise SaveFormatVersion, with its lines and numbers");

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

// What play guarantees between the fields, each rule one way: when `item`
// is in one of `states`, the other side holds too. A save that breaks one was
// not written by play.
using Field = Flag GameState::*;
using enum ItemId;
using namespace reach;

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
    View first, last;
    Field flag;
};
constexpr std::array viewNeedsFlag{
    ViewNeedsFlag{View::KitchenWall, View::CabinetTop, &GameState::innerDoorUnlocked},  // room two
    ViewNeedsFlag{View::Toilet, View::CisternLid, &GameState::greenLockOpen},  // the green lock
    ViewNeedsFlag{View::MoneyTin, View::MoneyTin, &GameState::stringCut},      // the string
};

std::uint8_t bitOf(ItemState state) { return 1 << (static_cast<int>(state) + 1); }

// The flag's name in the save file.
std::string flagName(Field flag) {
    std::string name = "?";
    forEachGameField([&](const auto& field) {
        if constexpr (std::is_same_v<decltype(field.member), Field>)
            if (field.member == flag) name = field.name;
    });
    return name;
}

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
            return flagName(r.flag) + " is set but " + std::string(itemName(r.item)) +
                   " is not used up";
    for (const ItemNeedsItem& r : itemNeedsItem)
        if (in(r.item, r.states) && !in(r.other, r.otherStates))
            return std::string(itemName(r.item)) + " and " + std::string(itemName(r.other)) +
                   " are in forms that play never gives together";
    const std::size_t view = indexOf(s.currentView);
    for (const ViewNeedsFlag& r : viewNeedsFlag)
        if (view >= indexOf(r.first) && view <= indexOf(r.last) && s.*r.flag == 0)
            return "view " + std::to_string(view) + " cannot be reached before " + flagName(r.flag);
    return {};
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
    forEachGameField([&](const auto& field) {
        std::array<std::int64_t, MaxFieldValues> values{};
        for (std::size_t i = 0; i < valueCount(field); ++i) {
            values[i] = fieldValue(state, field, i);
            // A flag is written as 0 or 1, whatever non-zero byte it holds.
            if (isFlag(field) && values[i] != 0) values[i] = 1;
        }
        appendLine(out, field.name, values.data(), valueCount(field));
    });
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
    std::size_t fieldLines = GameFieldCount;
    if (version != SaveFormatVersion) {
        fieldLines = 0;
        for (const OlderSaveFormat& older : OlderSaveFormats)
            if (older.version == version) fieldLines = older.lines;
        if (fieldLines == 0)
            return refuse("the save is of another version (" + std::to_string(version) +
                          "; this game reads " + std::to_string(SaveFormatVersion) + ")");
    }

    // The check covers every byte before its own line.
    if (lines.size() != 1 + fieldLines + 1) return refuse("the save is cut short or damaged");
    const std::string_view checkLine = lines.back();
    const std::string_view body = text.substr(0, text.size() - checkLine.size() - 1);
    char check[24];
    std::snprintf(check, sizeof check, "check %08x", static_cast<unsigned>(saveChecksum(body)));
    if (checkLine != check) return refuse("the save is damaged (its check does not match)");

    auto bad = [&](std::string_view field) {
        return refuse("the save's " + std::string(field) + " is out of range or garbled");
    };
    // The fields an older version lacks keep their new-game values.
    GameState state{};
    forEachGameField([&](const auto& field) {
        for (std::size_t i = 0; i < valueCount(field); ++i)
            setFieldValue(state, field, i, field.newGame);
    });
    std::size_t at = 1;
    std::string_view badField;
    forEachGameField([&](const auto& field) {
        if (!badField.empty() || at > fieldLines) return;
        std::array<std::int64_t, MaxFieldValues> n{};
        if (!readLine(lines[at++], field.name, n.data(), valueCount(field), field.min, field.max)) {
            badField = field.name;
            return;
        }
        for (std::size_t i = 0; i < valueCount(field); ++i) setFieldValue(state, field, i, n[i]);
    });
    if (!badField.empty()) return bad(badField);
    // The record must keep the game's rules: each item in a form it can
    // reach, and only an item the player holds selected or shown close up.
    for (int i = 0; i < ItemCount; ++i) {
        const auto item = static_cast<ItemId>(i);
        if (!reachable(item, static_cast<std::int64_t>(state.itemState[item])))
            return bad("itemState");
    }
    for (auto [name, item] : {std::pair{"selectedItem", state.selectedItem},
                              std::pair{"closeUpItem", state.closeUpItem}})
        if (item != ItemId::NoItem && !isPositive(state.itemState[item])) return bad(name);
    for (int v = 0; v < ViewCount; ++v) {
        // Only a close view has a way back, and only a view that leads into it.
        const View from = state.cameFrom[static_cast<std::size_t>(v)], to = static_cast<View>(v);
        if (from != NoStrip &&
            (navigationTable[indexOf(to)].down == NoStrip || !leadsInto(from, to)))
            return bad("cameFrom");
    }
    if (std::string broken = brokenRule(state); !broken.empty())
        return refuse("the save's fields contradict each other (" + broken + ")");
    return {state, {}};
}
