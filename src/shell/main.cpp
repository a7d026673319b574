// The game: the real window, the real clock, the sound device.
#include "shell/shell_state.h"

int main() { return runGame(); }
