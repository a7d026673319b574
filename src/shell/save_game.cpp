#include "shell/save_game.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

#include "room/game_fields.h"

namespace {

constexpr std::string_view Header = "pomurin-escape save ";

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
    if (version != SaveFormatVersion)
        return refuse("the save is of another version (" + std::to_string(version) +
                      "; this game reads " + std::to_string(SaveFormatVersion) + ")");

    // The check covers every byte before its own line.
    if (lines.size() != 1 + GameFieldCount + 1) return refuse("the save is cut short or damaged");
    const std::string_view checkLine = lines.back();
    const std::string_view body = text.substr(0, text.size() - checkLine.size() - 1);
    char check[24];
    std::snprintf(check, sizeof check, "check %08x", static_cast<unsigned>(saveChecksum(body)));
    if (checkLine != check) return refuse("the save is damaged (its check does not match)");

    auto bad = [&](std::string_view field) {
        return refuse("the save's " + std::string(field) + " is out of range or garbled");
    };
    GameState state{};
    std::size_t at = 1;
    std::string_view badField;
    forEachGameField([&](const auto& field) {
        if (!badField.empty()) return;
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
    return {state, {}};
}
