// Scripts of the player's keys (tests/scenarios/gamepad_*.txt,
// keyboard_*.txt) played through the window host: each one named on the
// test program's command line becomes the test KeyScript.NAME.
#pragma once

#include <string>

void registerKeyScript(const std::string& path);
