// make_seeds SOURCE_DIR OUT_DIR: the fuzz targets' first inputs, made from
// the game's own: in OUT_DIR/save (and stored_save) every record the
// scenarios pass through, the walkthrough's step by step; in OUT_DIR/play
// each scenario's clicks and waits as the play target reads them; in
// OUT_DIR/script the scenarios themselves; in OUT_DIR/settings and
// OUT_DIR/command_line the settings texts and command lines of the tests.
// Pictures and sounds are made by tests/fuzz/seeds.sh.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "play_input.h"
#include "room/game_state.h"
#include "runner.h"
#include "script.h"
#include "shell/main_loop.h"
#include "shell/save_game.h"
#include "shell/scenes.h"
#include "shell/settings.h"

namespace fs = std::filesystem;

namespace {

fs::path out;

void keep(const std::string& target, const std::string& bytes) {
    const fs::path folder = out / target;
    fs::create_directories(folder);
    std::ofstream(folder / std::to_string(std::hash<std::string>{}(bytes)), std::ios::binary)
        << bytes;
}

std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The scenario's clicks, presses, moves and waits from where play begins
// (its first `until playPhase Active`); an `until` waits its longest.
std::string playInput(const std::vector<Command>& commands) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == CommandKind::Until && commands[i].field.spelling == "playPhase") {
            first = i + 1;
            break;
        }
    std::string bytes;
    for (std::size_t i = first; i < commands.size(); ++i) {
        const Command& c = commands[i];
        switch (c.kind) {
            case CommandKind::Click:
                play::putPoint(bytes, play::Op::Click, static_cast<int>(c.x),
                               static_cast<int>(c.y));
                break;
            case CommandKind::Press:
                play::putPoint(bytes, play::Op::Press, static_cast<int>(c.x),
                               static_cast<int>(c.y));
                break;
            case CommandKind::Move:
                play::putPoint(bytes, play::Op::Move, static_cast<int>(c.x), static_cast<int>(c.y));
                break;
            case CommandKind::Tap:
                play::putPoint(bytes, play::Op::Click, static_cast<int>(c.x),
                               static_cast<int>(c.y));
                break;
            case CommandKind::Key:
                bytes += static_cast<char>(play::Op::Key);
                bytes += static_cast<char>(play::PlayerKeysFrom + c.x - 1);
                break;
            case CommandKind::Release:
                bytes += static_cast<char>(play::Op::Release);
                break;
            case CommandKind::Wait:
            case CommandKind::Until:
                play::putWait(bytes, c.x);
                break;
            case CommandKind::Restart:
                bytes += static_cast<char>(play::Op::Continue);
                break;
            default:
                break;
        }
    }
    return bytes;
}

// Runs the scenario on the headless host until its end, close or restart,
// keeping every game record it passes through in play.
void collectSaves(std::vector<Command> commands, std::set<std::string>& saves) {
    Replay replay;
    for (Command& c : commands)
        if (c.kind != CommandKind::Shot) replay.commands.push_back(std::move(c));
    std::ostringstream failures;  // no pictures here: their expectations fail
    replay.out = &failures;
    replay.shotsFolder = fs::current_path() / "shots";
    selectHeadlessHost([&] {
        if (scenes.scene == Scene::Play) saves.insert(formatSave(game));
        return replayBetweenPasses(replay);
    });
    runGame();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_seeds SOURCE_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path source = fs::absolute(argv[1]);
    out = fs::absolute(argv[2]);
    // The game runs without its data folder, in an empty folder of its own.
    const fs::path empty = out / "no-data";
    fs::create_directories(empty);
    if (chdir(empty.c_str()) != 0) return 1;

    std::set<std::string> saves;
    for (const auto& entry : fs::recursive_directory_iterator(source / "tests/scenarios")) {
        if (entry.path().extension() != ".txt") continue;
        const std::string text = contents(entry.path());
        keep("script", text);
        Script script = parseScript(text);
        if (script.error) continue;
        keep("play", playInput(script.commands));
        collectSaves(std::move(script.commands), saves);
    }
    for (const std::string& save : saves) {
        keep("save", save);
        keep("stored_save", save);
    }
    // A save of another version, and one whose check is wrong.
    const std::string first = *saves.begin();
    std::string older = first;
    older.replace(older.find('\n') - 1, 1, "0");
    keep("save", older);
    keep("save", first.substr(0, first.size() - 3) + "0\n");

    // The settings: as the game writes them, and the texts of the tests.
    for (const Settings& s : {Settings{}, Settings{true, true, 1024, 768, false},
                              Settings{false, false, 200, 16384, true}})
        keep("settings", formatSettings(s));
    for (const char* text :
         {"\n# mine\r\n  mute=yes  \nwindow = 640x480\r\nhints = off\n",
          "fullscreen = yes\nmute = maybe\nwindow = 640x480\n", "fullscreen yes\nmute = yes\n",
          "= yes\n", "window = 800\n", "window = 100x600\nmute = yes\n", "window = -800x600\n",
          "mute = no\n\n\xff\xfe garbage\nfullscreen = often\nwindow = 1x1\n",
          "fulscreen = yes\nmute = yes\nvolume = 11\n", "hints = on\n"})
        keep("settings", text);

    // Command lines, the words parted by NUL.
    using namespace std::string_literals;
    for (const std::string& line : {"--fullscreen"s, "--windowed\0--mute\0--no-hints"s,
                                    "--data\0/usr/share/games/pomurin-escape"s, "--data=img"s,
                                    "--help\0--version"s, "-h"s, "--mute=yes"s, "--data"s, "play"s})
        keep("command_line", line);

    fs::remove_all(empty);
    std::cout << saves.size() << " saves\n";
    return 0;
}
