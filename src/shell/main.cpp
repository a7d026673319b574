// The game: the real window, the real clock, the sound device. Before the
// game starts: the command line, the data folder and the player's settings;
// after it ends: the settings the player changed.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "interactions/hints.h"
#include "platform/platform.h"
#include "shell/autosave.h"
#include "shell/data_folder.h"
#include "shell/language_choice.h"
#include "shell/options.h"
#include "shell/screen_texts.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "shell/user_folders.h"

// The build gives these; the values here are for a compiler run by hand.
#ifndef GAME_VERSION
#define GAME_VERSION "0"
#endif
#ifndef GAME_DATA_RELATIVE
#define GAME_DATA_RELATIVE "../share/games/pomurin-escape"
#endif
#ifndef GAME_DATA_INSTALLED
#define GAME_DATA_INSTALLED "/usr/local/share/games/pomurin-escape"
#endif

namespace {

constexpr int ExitNoData = 1;

std::string programName(const char* argv0) {
    std::string name = argv0 && *argv0 ? argv0 : GameFolderName;
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void warn(const std::string& program, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = programName(argv[0]);
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
        case CommandAction::Help:
            std::fputs(usageText(program).c_str(), stdout);
            return 0;
        case CommandAction::Version:
            std::printf("%s %s\n", GameFolderName, GAME_VERSION);
            return 0;
        case CommandAction::Misuse:
            warn(program, line.error);
            std::fputs(usageText(program).c_str(), stderr);
            return ExitMisuse;
        case CommandAction::Play:
            break;
    }

    const std::vector<std::string> candidates = dataFolderCandidates(
        {line.dataFolder, executableFolder(argv[0]), GAME_DATA_RELATIVE, GAME_DATA_INSTALLED});
    const std::string data = findDataFolder(candidates);
    if (data.empty()) {
        const std::string message = noDataMessage(program, candidates);
        std::fputs(message.c_str(), stderr);
        showErrorBox(screen_text::WindowTitle, message.c_str());
        return ExitNoData;
    }
    // The game reads img/ and sound/ from its working folder.
    if (chdir(data.c_str()) != 0) {
        warn(program, data + ": " + std::strerror(errno));
        return ExitNoData;
    }

    const std::string configFolder = userConfigFolder();
    const std::string settingsPath = configFolder.empty() ? "" : configFolder + "/settings";
    SettingsRead stored;
    if (settingsPath.empty()) {
        stored.warnings.push_back("neither XDG_CONFIG_HOME nor HOME is set: settings are not kept");
    } else {
        stored = readSettingsFile(settingsPath);
    }
    for (const std::string& warning : stored.warnings) warn(program, warning);
    Settings atStart = stored.settings;
    if (line.fullscreen) atStart.fullscreen = *line.fullscreen;
    if (line.mute) atStart.mute = true;
    if (line.noHints) atStart.hints = false;

    setWindowClass(GameFolderName);
    setWindowIcon("img/icon.png");
    setFullscreen(atStart.fullscreen);
    setMuted(atStart.mute);
    setWindowSize(atStart.windowWidth, atStart.windowHeight);
    setSaveDataFolder(userDataFolder());  // progress is kept in the user's data folder
    // A start that fails has said why on stderr already (the window host).
    enableHints(atStart.hints);
    shownLanguage = chooseLanguage(line.language, stored.settings.language, systemLanguage());
    const int code = runGame();

    Settings atEnd = atStart;
    atEnd.fullscreen = isFullscreen();
    atEnd.mute = isMuted();
    windowSize(&atEnd.windowWidth, &atEnd.windowHeight);
    const Settings kept = settingsToKeep(stored.settings, atStart, atEnd);
    if (code == 0 && !settingsPath.empty() && !stored.leaveAlone && kept != stored.settings) {
        const std::string error = writeSettingsFile(settingsPath, kept);
        if (!error.empty()) warn(program, "settings not kept: " + error);
    }
    return code;
}
