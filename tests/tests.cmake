# Unit tests (GoogleTest on the headless host), replay scenarios, the
# real-window smoke test and the formatting check.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB UNIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/unit/*.cpp)
add_executable(escape_tests ${UNIT_SOURCES})
target_link_libraries(escape_tests PRIVATE ${ESCAPE_GAME_LIBS} escape_replay GTest::gtest jpeg png)
target_include_directories(escape_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/unit)
target_compile_definitions(escape_tests PRIVATE ESCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The unit tests build without waiting for the pictures and sounds; the few
# that read them (picture variants, voice lengths) need the whole build
# first, as ctest after `cmake --build build` has it.
gtest_discover_tests(escape_tests
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")

# Every script in tests/scenarios is one test, run by escape-replay against
# the built img/ and sound/.
file(GLOB SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scenarios/*.txt)
foreach(script ${SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME scenario.${name}
    COMMAND escape-replay --assets ${CMAKE_BINARY_DIR} --shots ${CMAKE_BINARY_DIR}/shots ${script})
  set_tests_properties(scenario.${name} PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endforeach()

# The scripts in tests/scenarios/english play the same way with the texts in
# English.
file(GLOB ENGLISH_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scenarios/english/*.txt)
foreach(script ${ENGLISH_SCENARIOS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME scenario.english.${name}
    COMMAND escape-replay --assets ${CMAKE_BINARY_DIR} --shots ${CMAKE_BINARY_DIR}/shots/english
      --language en ${script})
  set_tests_properties(scenario.english.${name} PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endforeach()

# Shell-driven checks: each tests/checks/*.sh gets the build folder.
file(GLOB CHECKS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/checks/*.sh)
foreach(check ${CHECKS})
  get_filename_component(name ${check} NAME_WE)
  add_test(NAME check.${name} COMMAND bash ${check} ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  # The game shows Japanese, as the checks' pictures and texts expect, on any
  # developer's locale.
  set_tests_properties(check.${name} PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
endforeach()
# The real-window checks draw with software OpenGL: one at a time.
set_tests_properties(check.window_smoke check.save_window check.fullscreen check.install
  check.fast_clicks check.windows check.pointer_shapes
  PROPERTIES RESOURCE_LOCK real_window)
# The web check builds the browser build: its first run also builds the SDL
# libraries into the cache folder, which takes long on a busy machine.
if(TEST check.web)
  set_tests_properties(check.web PROPERTIES TIMEOUT 4800)
endif()
# The Windows check cross-builds the game: its first run also builds the SDL
# libraries with MinGW into the cache folder.
if(TEST check.windows)
  set_tests_properties(check.windows PROPERTIES TIMEOUT 4800)
endif()
# The fuzz check builds the fuzz targets with clang on its first run.
if(TEST check.fuzz)
  set_tests_properties(check.fuzz PROPERTIES TIMEOUT 2400)
endif()

# The window host itself (escape's), on SDL's dummy video driver: keys and
# fingers pushed as SDL's events, SDL's virtual game controllers for the
# pads, the game's frame loop fed by them.
file(GLOB WINDOW_HOST_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/window_host/*.cpp)
add_executable(escape_window_host_tests ${WINDOW_HOST_TEST_SOURCES})
target_link_libraries(escape_window_host_tests PRIVATE ${ESCAPE_GAME_LIBS} escape_platform_window
  PkgConfig::SDL GTest::gtest)
target_compile_definitions(escape_window_host_tests PRIVATE ESCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  ESCAPE_BINARY_DIR="${CMAKE_BINARY_DIR}")
gtest_discover_tests(escape_window_host_tests
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DISCOVERY_TIMEOUT 60
  TEST_PREFIX window_host.
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
# Every script of the player's keys in tests/scenarios is also played
# through the window host: a virtual pad, SDL's key events, the real frame
# loop at its own pace (about a minute for the whole game).
file(GLOB KEY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scenarios/gamepad_*.txt
  ${CMAKE_CURRENT_LIST_DIR}/scenarios/keyboard_*.txt)
foreach(script ${KEY_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME window_host.keys.${name}
    COMMAND escape_window_host_tests --gtest_filter=KeyScript.* ${script}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(window_host.keys.${name} PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endforeach()

# The pointer's shapes shown one by one in a real window, for
# check.pointer_shapes to read back from the X server.
add_executable(escape_pointer_shapes ${CMAKE_CURRENT_LIST_DIR}/window/pointer_shapes.cpp)
target_link_libraries(escape_pointer_shapes PRIVATE ${ESCAPE_GAME_LIBS} escape_platform_window)
