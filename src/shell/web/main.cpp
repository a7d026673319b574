// The game in a browser: the page's entry point. The browser calls the
// passes from its animation frames; the first one loads, after the loading
// line has been shown.
#include "platform/web/browser.h"
#include "shell/shell_state.h"

namespace {

bool loaded = false;

int browserPass() {
    if (!loaded) {
        loadGame();
        loaded = true;
        return 0;
    }
    return runGamePass();
}

}  // namespace

int main() {
    if (startGame() == -1) return -1;
    showLoadingLine();
    runInBrowser(browserPass);
    return 0;
}
