// The fields that a replay script can expect, wait for and set: the game
// record, the scenes, the shell, the speech channel, the sounds started since
// the script began and the pixels of the last presented frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

// How a field's value is written in a script.
enum class Format : std::uint8_t {
    Number,     // a decimal number
    Scene,      // Title, Play, Ending or a number
    Phase,      // FadeIn, Active, FadeOut or a number
    Item,       // NoItem, Capsule, ... Picture or a number
    ItemState,  // UsedUp, None, Held, Stage2, Stage3 or a number
    Dials,      // four numbers, left to right
    Text,       // a double-quoted UTF-8 text
    Colour,     // RRGGBB, then an optional tolerance per channel
};

// What follows a field's name in a script.
enum class FieldParams : std::uint8_t {
    None,
    Item,   // itemState[Cup]
    Point,  // pixel X Y
};

// One value of any format: the number, the four dials, or the colour with
// its tolerance (expected values only); the text of messageText.
struct Value {
    std::array<std::int64_t, 4> numbers{};
    std::string text;
    bool operator==(const Value&) const = default;
};

// What a field's name was given: the item of itemState[...], the point of pixel.
struct FieldArgs {
    int item = 0;
    int x = 0;
    int y = 0;
};

struct FieldRow {
    std::string_view name;
    Format format;
    FieldParams params;
    // The values that a script may write for the field (for each dial of
    // the dials); out of it the game's tables would be indexed out of range.
    std::int64_t min;
    std::int64_t max;
    Value (*read)(const FieldArgs&);
    void (*write)(const FieldArgs&, const Value&);  // null: the field is only observed
};

// The row of a field name (itemState for any itemState[...]), or null.
const FieldRow* findField(std::string_view name);

// Voice line and music track most recently started by playSound since the
// script began, -1 for none.
struct StartedSounds {
    int voice = -1;
    int bgm = -1;
};
extern StartedSounds startedSounds;

// The observer of playSound: maps a started handle to its voice or track.
void noteStartedSound(Handle sound);
