// Play itself: the bytes become clicks, presses, moves, waits, the player's
// keys, window resizes and continued games (play_input.h), fed pass by pass
// to the game's own frame loop on the headless host, from the play scene of
// a new game. After every pass the game must still be one that play can
// leave: its record passes the save's own checks and comes back unchanged
// through a save and a load, no item is both taken and back where it lay, no
// used-up item returns, no door or lock shuts again, the click count never
// falls, and the settings that the keys and the window changed are kept in
// a file that reads back the same.
//
// The game runs without its data folder (an empty working folder): no
// picture is decoded and no sound measured, which keeps every pass fast,
// while the rules, the scenes, the frame key and the drawing of the bar and
// the message line run as in play.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "interactions/hints.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play_input.h"
#include "presentation/speech.h"
#include "room/frame_input.h"
#include "room/game_fields.h"
#include "room/game_state.h"
#include "shell/frame_key.h"
#include "shell/main_loop.h"
#include "shell/save_game.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "shell/shell_state.h"

namespace {

// One input plays at most this many passes (about 3.4 minutes of game time: the hint sign shows
// once).
constexpr long long MaxPassesPerInput = 12000;
constexpr int PassMs = 17;

// The flags that only a door, a lock or a used-up item sets, which play
// never clears.
constexpr std::array lasting{
    &GameState::innerDoorUnlocked, &GameState::stringCut,       &GameState::soundMachinePowered,
    &GameState::greenLockOpen,     &GameState::digitLockSolved, &GameState::kanaLockSolved,
    &GameState::exitUnlocked,
};

struct Watch {
    GameState last{};
    bool started = false;  // `last` belongs to the play-through now running
    Scene scene = Scene::Title;
    long long passes = 0;
} watch;

// What the run played in all, said as it ends.
long long presses = 0, passesInAll = 0;
void sayTotals() {
    std::fprintf(stderr, "play ran %lld clicks in %lld passes\n", presses, passesInAll);
}

void requireKeptRules() {
    const std::string text = formatSave(game);
    const SaveReading reading = parseSave(text);
    if (!reading.state) std::fprintf(stderr, "the save refuses it: %s\n", reading.problem.c_str());
    FUZZ_REQUIRE(reading.state, "the record passes the save's own checks");
    FUZZ_REQUIRE(fuzz::sameRecord(*reading.state, game), "a save and a load give the same record");
}

void requireProgressKept(const GameState& before) {
    for (int i = 0; i < ItemCount; ++i) {
        const auto item = static_cast<ItemId>(i);
        const ItemState was = before.itemState[item], now = game.itemState[item];
        FUZZ_REQUIRE(was == ItemState::None || now != ItemState::None,
                     "a taken item never lies where it lay again");
        FUZZ_REQUIRE(was != ItemState::UsedUp || now == ItemState::UsedUp,
                     "a used-up item never comes back");
    }
    for (Flag GameState::*flag : lasting)
        FUZZ_REQUIRE(before.*flag == 0 || game.*flag != 0, "an opened door or lock stays open");
    FUZZ_REQUIRE(game.clickCount >= before.clickCount, "the click count never falls");
}

void checkPass() {
    FUZZ_REQUIRE(scenes.scene == Scene::Title || scenes.scene == Scene::Play ||
                     scenes.scene == Scene::Ending,
                 "the scene is one of the three");
    // A new play-through begins when the title hands over to play.
    if (scenes.scene == Scene::Play && watch.scene != Scene::Play) watch.started = false;
    watch.scene = scenes.scene;
    if (watch.started && fuzz::sameRecord(watch.last, game)) return;
    requireKeptRules();
    if (watch.started) requireProgressKept(watch.last);
    watch.last = game;
    watch.started = true;
}

void pass() {
    FUZZ_REQUIRE(runGamePass() == 0, "the window stays open");
    sleepUntilNextPass(PassMs);
    ++watch.passes;
    ++passesInAll;
    checkPass();
}

// The desktop settings as the player left them are kept in a file that the
// game reads back the same, the window's size within what it reopens at.
void checkKeptSettings() {
    Settings atEnd;
    atEnd.fullscreen = isFullscreen();
    atEnd.mute = isMuted();
    windowSize(&atEnd.windowWidth, &atEnd.windowHeight);
    const Settings kept = settingsToKeep(Settings{}, Settings{}, atEnd);
    const SettingsRead back = parseSettings(formatSettings(kept));
    FUZZ_REQUIRE(back.warnings.empty(), "the kept settings read back without a warning");
    Settings expected = kept;
    expected.windowWidth = std::clamp(kept.windowWidth, MinWindowSide, MaxWindowSide);
    expected.windowHeight = std::clamp(kept.windowHeight, MinWindowSide, MaxWindowSide);
    FUZZ_REQUIRE(back.settings == expected, "the kept settings read back the same");
}

// The active play scene of a new game, as after the title's fade, with the
// desktop as a new start has it.
void newStart() {
    shell.frameCounter = 0;
    resetMusic();
    resetScenes();
    resetSpeech();
    scenes.scene = Scene::Play;
    scenes.playPhase = ScenePhase::Active;
    input = FrameInput{};
    setHeadlessMouse(0, 0, 0);
    setFullscreen(false);
    setMuted(false);
    setWindowSize(800, 600);
    forgetDrawnFrame();
    watch = Watch{};
    watch.scene = Scene::Play;
    checkPass();
}

// The game closes and starts again; the title's "Click to Continue!" puts
// the saved record back and the play scene begins.
void continueFromSave() {
    const SaveReading reading = parseSave(formatSave(game));
    FUZZ_REQUIRE(reading.state, "the game can be continued from its save");
    resetMusic();
    resetScenes();
    resetSpeech();
    game = *reading.state;
    scenes.scene = Scene::Play;
    scenes.playPhase = ScenePhase::Active;
    input = FrameInput{};
    forgetDrawnFrame();
    watch.started = false;
    checkPass();
}

int buttons = 0;
int mouseX = 0, mouseY = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No data folder: the loaders find nothing and say so, once, here. The
    // working folder is given back afterwards, for libFuzzer's own paths.
    const std::filesystem::path here = std::filesystem::current_path();
    const std::filesystem::path empty = fuzz::scratch() / "no-data";
    std::filesystem::create_directories(empty);
    FUZZ_REQUIRE(chdir(empty.c_str()) == 0, "the empty folder can be entered");
    selectHeadlessHost({});
    fuzz::StderrCatch quiet;
    quiet.begin();
    FUZZ_REQUIRE(startGame() == 0, "the headless game starts");
    // The fonts and the rest are released as the game's close releases them.
    std::atexit(shutdownPlatform);
    std::atexit(sayTotals);
    loadGame();
    quiet.end();
    FUZZ_REQUIRE(chdir(here.c_str()) == 0, "the working folder can be entered again");
    enableHints(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    newStart();
    buttons = 0;
    mouseX = mouseY = 0;
    play::Reader in{data, size};
    std::uint8_t op = 0;
    while (watch.passes < MaxPassesPerInput && in.take8(op)) {
        std::uint16_t x = 0, y = 0;
        std::uint8_t n = 0;
        switch (static_cast<play::Op>(op % 8)) {
            case play::Op::Click:
            case play::Op::Press:
            case play::Op::Move:
                if (!in.take16(x) || !in.take16(y)) return 0;
                mouseX = play::pointX(x);
                mouseY = play::pointY(y);
                if (op % 8 != static_cast<int>(play::Op::Move)) {
                    presses += buttons == 0;
                    buttons = 1;
                }
                setHeadlessMouse(mouseX, mouseY, buttons);
                pass();
                if (op % 8 == static_cast<int>(play::Op::Click)) {
                    buttons = 0;
                    setHeadlessMouse(mouseX, mouseY, buttons);
                    pass();
                }
                break;
            case play::Op::Release:
                buttons = 0;
                setHeadlessMouse(mouseX, mouseY, buttons);
                pass();
                break;
            case play::Op::Wait:
                if (!in.take8(n)) return 0;
                for (int i = play::waitPasses(n); i > 0 && watch.passes < MaxPassesPerInput; --i)
                    pass();
                break;
            case play::Op::Key:
                if (!in.take8(n)) return 0;
                if (n >= play::PlayerKeysFrom) {
                    // A key of play, a pad's button or a long touch, as the
                    // hosts queue them; two passes, as the replay's `key`.
                    pressHeadlessKey(play::playerKey(n));
                    pass();
                    pass();
                    break;
                }
                // As the window host answers the keys.
                switch (static_cast<play::Key>(n % static_cast<int>(play::Key::Count))) {
                    case play::Key::Fullscreen:
                        setFullscreen(!isFullscreen());
                        break;
                    case play::Key::Escape:
                        if (isFullscreen()) setFullscreen(false);
                        break;
                    default:
                        setMuted(!isMuted());
                        break;
                }
                checkKeptSettings();
                pass();
                break;
            case play::Op::Resize:
                // A fullscreen window's size is not the player's.
                if (!in.take16(x) || !in.take16(y)) return 0;
                if (!isFullscreen()) setWindowSize(x, y);
                checkKeptSettings();
                pass();
                break;
            case play::Op::Continue:
                continueFromSave();
                pass();
                break;
        }
    }
    return 0;
}
