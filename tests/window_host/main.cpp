// The window host's tests (window_host_test.cpp), and the scripts of keys
// named on the command line, each played through the window host as a test
// of its own (key_scripts.h).
#include <gtest/gtest.h>
#include <stdlib.h>

#include "key_scripts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) registerKeyScript(argv[i]);
    // Nothing shows and nothing sounds; the pads are heard though no window
    // has the keyboard's focus.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    return RUN_ALL_TESTS();
}
