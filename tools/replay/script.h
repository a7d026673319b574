// A replay script, read whole before the game starts: one command a line,
// `#` starts a comment, blank lines are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fields.h"
#include "platform/platform.h"

enum class CommandKind : std::uint8_t {
    Wait,     // wait N
    Move,     // move X Y
    Click,    // click X Y
    Press,    // press X Y
    Release,  // release
    Until,    // until FIELD VALUE [MAX]
    Expect,   // expect FIELD VALUE
    Set,      // set FIELD VALUE
    Shot,     // shot NAME
    Close,    // close
    // The saved game (save_commands.cpp):
    Saving,    // saving FOLDER
    Restart,   // restart
    SaveFile,  // savefile present | absent | write "TEXT" | cut N
    // The player's other inputs:
    Key,  // key NAME: a key, a pad's button or a touch gesture, then two passes
    Tap,  // tap X Y: a click made with a finger (a finger's tolerance at the strips)
    // Files on their way, as the browser's are while it fetches them:
    Hold,    // hold PATH: before every other command; on its way from the start
    Arrive,  // arrive PATH: it arrives now
};

// The names `key` takes, in the order of PlayerKey (platform/platform.h)
// from Tab on: the keyboard's keys, the gamepad's buttons, a long touch.
constexpr std::array<std::string_view, 31> keyNames{"Tab",
                                                    "ShiftTab",
                                                    "Enter",
                                                    "Left",
                                                    "Right",
                                                    "Up",
                                                    "Down",
                                                    "Backspace",
                                                    "Escape",
                                                    "SpaceDown",
                                                    "SpaceUp",
                                                    "0",
                                                    "1",
                                                    "2",
                                                    "3",
                                                    "4",
                                                    "5",
                                                    "6",
                                                    "7",
                                                    "8",
                                                    "9",
                                                    "PadUp",
                                                    "PadDown",
                                                    "PadLeft",
                                                    "PadRight",
                                                    "PadA",
                                                    "PadB",
                                                    "PadY",
                                                    "PadLeftShoulder",
                                                    "PadRightShoulder",
                                                    "LongPress"};
static_assert(keyNames.size() + 1 == static_cast<std::size_t>(PlayerKey::Count),
              "keyNames: one name per PlayerKey");

// A finger's tolerance at the strips in a script's `tap`: 12 pixels, the
// picture shown at its own size.
constexpr int TapTolerance = 12;

constexpr std::int64_t DefaultUntilPasses = 5000;
// The most passes one wait or until may take: 10 minutes of game time at
// 17 ms a pass. A larger count is a typing error, not a test.
constexpr std::int64_t MaxPasses = 35295;

// A field as a script names it.
struct FieldRef {
    const FieldRow* row = nullptr;
    FieldArgs args;
    std::string spelling;  // "itemState[Cup]", "pixel 10 20": how failures name it
};

struct Command {
    CommandKind kind = CommandKind::Close;
    int line = 0;
    std::int64_t x = 0;  // wait: N; move, click, press: X; until: MAX
    std::int64_t y = 0;
    FieldRef field;
    Value value;
    std::string name;  // shot; saving: the folder; savefile: what to do; hold, arrive: the file
};

struct ScriptError {
    int line = 0;
    std::string reason;
};

struct Script {
    std::vector<Command> commands;
    std::optional<ScriptError> error;  // the first error; commands are then incomplete
};

Script parseScript(std::string_view text);

// A value as a script writes it: `Held`, `6 3 7 5`, `"がーちゃーぽーんー"`, `FFFFFF 8`.
std::string printValue(Format format, const Value& value);

// Whether a field's value is the expected one; a colour may differ by the
// expected tolerance in each channel.
bool valueMatches(Format format, const Value& expected, const Value& actual);
