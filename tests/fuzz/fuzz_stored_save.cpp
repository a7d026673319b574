// The save as it waits in the player's data folder (or in the browser's
// stored folder, which the browser build reads the same way): the game's
// start-up reads it. A save it can use is offered and continued as it was,
// and stays where it is; any other is moved aside byte for byte and the game
// starts new. The file is never lost or changed.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "room/game_fields.h"
#include "room/game_state.h"
#include "shell/autosave.h"
#include "shell/save_game.h"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path f = fuzz::scratch() / "pomurin-escape";
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::text(data, size);
    std::error_code ec;
    fs::create_directories(folder(), ec);
    for (int i = 1; i <= 3; ++i) fs::remove(folder() / ("save.refused-" + std::to_string(i)), ec);
    const fs::path save = folder() / "save";
    fuzz::writeFile(save, bytes);

    setSaveDataFolder(folder().string());
    static fuzz::StderrCatch said;
    said.begin();
    readSaveAtStartUp();
    const std::string lines = said.end();
    FUZZ_REQUIRE(!anotherGameHoldsTheSave(), "the only game holds its own save folder");

    const SaveReading reading = parseSave(bytes);
    if (continueOffered()) {
        FUZZ_REQUIRE(reading.state, "only a save the game can use is offered");
        FUZZ_REQUIRE(lines.empty(), "a save that is offered is read silently");
        FUZZ_REQUIRE(fuzz::readFile(save) == bytes, "an offered save stays as it was");
        chooseContinue();
        resetGameState();
        beginChosenGame();
        FUZZ_REQUIRE(formatSave(game) == formatSave(*reading.state),
                     "continuing gives the saved record");
    } else {
        FUZZ_REQUIRE(!reading.state, "a save the game can use is offered");
        FUZZ_REQUIRE(!fs::exists(save, ec), "a refused save does not stay in the save's place");
        FUZZ_REQUIRE(fuzz::readFile(folder() / "save.refused-1") == bytes,
                     "a refused save is kept aside byte for byte");
        FUZZ_REQUIRE(fuzz::oneLine(lines), "the refusal is said in one line");
        chooseContinue();
        resetGameState();
        beginChosenGame();
        FUZZ_REQUIRE(
            formatSave(game) ==
                [] {
                    resetGameState();
                    return formatSave(game);
                }(),
            "the game starts new");
    }
    flushSaves();
    return 0;
}
