// The game: the real window, the real clock, the sound device.
#include "platform/save_file.h"
#include "shell/autosave.h"
#include "shell/shell_state.h"

int main() {
    setSaveDataFolder(userDataFolder());  // autosave: into the user's data folder
    return runGame();
}
