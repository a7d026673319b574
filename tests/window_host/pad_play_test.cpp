// Whole games played through the window host as a player plays them: a
// script of the player's keys (key_scripts.h) has its pad buttons pressed on SDL's virtual game
// controller and its keyboard keys pushed as SDL's events, between the real
// frame loop's passes (runGamePass, at the loop's own pace), and every
// `expect` of the script on the game record and the scenes must hold there
// too, as it does when escape-replay plays the script on the headless host.
// What the record does not hold (the message line, pixels, sounds) is left
// to escape-replay.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "key_scripts.h"
#include "platform/platform.h"
#include "room/game_fields.h"
#include "room/game_state.h"
#include "shell/autosave.h"
#include "shell/main_loop.h"
#include "shell/scenes.h"
#include "shell/user_folders.h"

namespace {

namespace fs = std::filesystem;

constexpr int PassMs = 17;

const fs::path Build = ESCAPE_BINARY_DIR;

// The pad's buttons by the names the scripts give them.
const std::map<std::string, SDL_GameControllerButton> padButtons{
    {"PadUp", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"PadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"PadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"PadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"PadA", SDL_CONTROLLER_BUTTON_A},
    {"PadB", SDL_CONTROLLER_BUTTON_B},
    {"PadY", SDL_CONTROLLER_BUTTON_Y},
    {"PadLeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"PadRightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
};

// The keyboard's keys by the scripts' names, with Shift where it takes it.
struct KeyboardKey {
    SDL_Keycode sym;
    Uint16 mod;
};
const std::map<std::string, KeyboardKey> keyboardKeys{
    {"Tab", {SDLK_TAB, KMOD_NONE}},       {"ShiftTab", {SDLK_TAB, KMOD_LSHIFT}},
    {"Enter", {SDLK_RETURN, KMOD_NONE}},  {"Left", {SDLK_LEFT, KMOD_NONE}},
    {"Right", {SDLK_RIGHT, KMOD_NONE}},   {"Up", {SDLK_UP, KMOD_NONE}},
    {"Down", {SDLK_DOWN, KMOD_NONE}},     {"Backspace", {SDLK_BACKSPACE, KMOD_NONE}},
    {"Escape", {SDLK_ESCAPE, KMOD_NONE}}, {"0", {SDLK_0, KMOD_NONE}},
    {"1", {SDLK_1, KMOD_NONE}},           {"2", {SDLK_2, KMOD_NONE}},
    {"3", {SDLK_3, KMOD_NONE}},           {"4", {SDLK_4, KMOD_NONE}},
    {"5", {SDLK_5, KMOD_NONE}},           {"6", {SDLK_6, KMOD_NONE}},
    {"7", {SDLK_7, KMOD_NONE}},           {"8", {SDLK_8, KMOD_NONE}},
    {"9", {SDLK_9, KMOD_NONE}},           {"SpaceDown", {SDLK_SPACE, KMOD_NONE}},
};

void pushKey(const KeyboardKey& key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key.sym;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key.sym);
    event.key.keysym.mod = key.mod;
    SDL_PushEvent(&event);
}

// The scripts' names for values: the scenes and phases, the item states,
// the items.
const std::map<std::string, std::int64_t> valueNames = [] {
    std::map<std::string, std::int64_t> names{
        {"Title", 0},   {"Play", 1}, {"Ending", 2}, {"FadeIn", -1}, {"Active", 0}, {"FadeOut", 1},
        {"UsedUp", -1}, {"None", 0}, {"Held", 1},   {"Stage2", 2},  {"Stage3", 3}, {"NoItem", -1},
    };
    for (std::size_t i = 0; i < itemFacts.size(); ++i)
        names[std::string(itemFacts[i].name)] = static_cast<std::int64_t>(i);
    return names;
}();

std::optional<std::int64_t> valueNamed(const std::string& word) {
    if (auto named = valueNames.find(word); named != valueNames.end()) return named->second;
    try {
        std::size_t used = 0;
        const long long n = std::stoll(word, &used);
        if (used == word.size()) return n;
    } catch (...) {
    }
    return std::nullopt;
}

// The values of a field now, by the scripts' name (`itemState[Cup]` one
// item's), from the game record and the scenes; nothing for the fields
// that live elsewhere.
std::optional<std::vector<std::int64_t>> fieldNow(const std::string& field) {
    const std::map<std::string, std::int64_t> sceneFields{
        {"scene", static_cast<std::int64_t>(scenes.scene)},
        {"titlePhase", static_cast<std::int64_t>(scenes.titlePhase)},
        {"playPhase", static_cast<std::int64_t>(scenes.playPhase)},
        {"endingPhase", static_cast<std::int64_t>(scenes.endingPhase)},
        {"endingCounter", scenes.endingCounter},
    };
    if (auto found = sceneFields.find(field); found != sceneFields.end()) {
        return std::vector{found->second};
    }
    std::string name = field;
    std::optional<std::int64_t> cell;
    if (const auto open = field.find('['); open != std::string::npos && field.back() == ']') {
        name = field.substr(0, open);
        cell = valueNamed(field.substr(open + 1, field.size() - open - 2));
        if (!cell) return std::nullopt;
    }
    std::optional<std::vector<std::int64_t>> values;
    forEachGameField([&](const auto& row) {
        if (row.name != name) return;
        std::vector<std::int64_t> now;
        for (std::size_t i = 0; i < valueCount(row); ++i) {
            if (!cell || static_cast<std::int64_t>(i) == *cell)
                now.push_back(fieldValue(game, row, i));
        }
        values = now;
    });
    return values;
}

// Whether the field holds the values written in `words`; nothing when the
// field is not one this test reads.
std::optional<bool> holds(const std::string& field, const std::vector<std::string>& words) {
    const auto now = fieldNow(field);
    if (!now) return std::nullopt;
    std::vector<std::int64_t> wanted;
    for (const std::string& word : words) {
        const auto value = valueNamed(word);
        if (!value) return std::nullopt;
        wanted.push_back(*value);
    }
    return *now == wanted;
}

// One pass of the frame loop, at its pace.
void pass() {
    ASSERT_EQ(runGamePass(), 0);
    sleepUntilNextPass(PassMs);
}

struct Played {
    int keys = 0;
    int expectsChecked = 0;
};

// Plays the script through the window host with `pad` (the virtual
// controller's joystick): each key is pressed for one pass and let go for
// the next, as escape-replay's `key` does.
void playScript(const fs::path& script, SDL_Joystick* pad, Played& played) {
    std::ifstream in(script);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string code = line.substr(0, line.find(" #"));
        std::istringstream words(code);
        std::string command, name;
        words >> command >> name;
        std::vector<std::string> rest;
        for (std::string word; words >> word;) rest.push_back(word);
        SCOPED_TRACE(script.filename().string() + ":" + std::to_string(number) + ": " + line);
        if (command.empty() || command[0] == '#' || command == "shot") continue;
        if (command == "close") return;
        if (command == "wait") {
            for (int n = std::stoi(name); n > 0; --n) ASSERT_NO_FATAL_FAILURE(pass());
        } else if (command == "expect") {
            const auto held = holds(name, rest);
            if (!held) continue;  // a field escape-replay checks
            ++played.expectsChecked;
            EXPECT_TRUE(*held) << "not so through the window host";
        } else if (command == "until" && !rest.empty()) {
            std::int64_t most = 5000;
            if (rest.size() > 1) most = valueNamed(rest.back()).value_or(most), rest.pop_back();
            for (;;) {
                const auto held = holds(name, rest);
                ASSERT_TRUE(held.has_value()) << "a field this test does not read";
                if (*held) break;
                ASSERT_GT(most--, 0) << "not reached";
                ASSERT_NO_FATAL_FAILURE(pass());
            }
        } else if (command == "key" && padButtons.count(name)) {
            ++played.keys;
            SDL_JoystickSetVirtualButton(pad, padButtons.at(name), SDL_PRESSED);
            ASSERT_NO_FATAL_FAILURE(pass());
            SDL_JoystickSetVirtualButton(pad, padButtons.at(name), SDL_RELEASED);
            ASSERT_NO_FATAL_FAILURE(pass());
        } else if (command == "key" && keyboardKeys.count(name)) {
            ++played.keys;
            pushKey(keyboardKeys.at(name), true);
            ASSERT_NO_FATAL_FAILURE(pass());
            pushKey(keyboardKeys.at(name), false);
            ASSERT_NO_FATAL_FAILURE(pass());
        } else {
            FAIL() << "a line the window host's player cannot play";
        }
    }
}

// The script played through the window host; its checks on the game record
// and the scenes must hold.
void playThroughTheWindowHost(const fs::path& script) {
    std::string folder = (fs::temp_directory_path() / "escape-keys-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // The game in its window, reading img/ and sound/ from the build, saving
    // into a scratch folder, with a virtual pad plugged in.
    setSaveDataFolder((fs::path(folder) / GameFolderName).string());
    ASSERT_EQ(startGame(), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    const fs::path before = fs::current_path();
    fs::current_path(Build);
    showLoadingLine();
    loadGame();
    Played played;
    playScript(script, pad, played);
    saveOnClose();
    SDL_JoystickClose(pad);
    shutdownPlatform();
    fs::current_path(before);
    fs::remove_all(folder);
    std::printf("%s: %d keys pressed, %d of its checks made through the window host\n",
                script.filename().string().c_str(), played.keys, played.expectsChecked);
    EXPECT_GT(played.keys, 0) << "the script pressed no key";
    EXPECT_GT(played.expectsChecked, 0) << "the script checked nothing of the game record";
}

}  // namespace

void registerKeyScript(const std::string& path) {
    const std::string name = fs::path(path).stem().string();
    ::testing::RegisterTest("KeyScript", name.c_str(), nullptr, path.c_str(), __FILE__, __LINE__,
                            [path]() -> ::testing::Test* {
                                struct Play : ::testing::Test {
                                    std::string script;
                                    explicit Play(std::string s) : script(std::move(s)) {}
                                    void TestBody() override { playThroughTheWindowHost(script); }
                                };
                                return new Play(path);
                            });
}
