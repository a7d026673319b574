# The Windows build, configured by tools/windows/build.sh with the MinGW-w64
# toolchain file: the game's own code with the window host (SDL does the
# window, the mouse and the sound on Windows too) and the headless host,
# linked statically against the libraries that tools/windows/deps.sh built
# (WIN_DEPS). What Windows lacks is in src/platform/windows/: the shipped
# fonts in place of fontconfig, no X11 title, and the POSIX names of the
# file code (posix_names.h, put before every file).
set(WIN_DEPS "" CACHE PATH "Prefix of the Windows build's libraries (tools/windows/deps.sh)")
set(WIN_ICON "" CACHE FILEPATH "The game's .ico, for the .exe's icon")
if(NOT WIN_DEPS OR NOT WIN_ICON)
  message(FATAL_ERROR "The Windows build needs -DWIN_DEPS=... and -DWIN_ICON=... (tools/windows/build.sh)")
endif()
enable_language(RC)

add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/windows/posix_names.h")
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
# One file per program, nothing to ship beside it but the data.
add_link_options(-static -static-libgcc -static-libstdc++)

set(WIN_LIBS)
foreach(lib SDL2_ttf freetype SDL2_image SDL2_mixer vorbisfile vorbis ogg SDL2)
  list(APPEND WIN_LIBS ${WIN_DEPS}/lib/lib${lib}.a)
endforeach()
list(APPEND WIN_LIBS m kernel32 user32 gdi32 winmm imm32 ole32 oleaut32 version uuid advapi32
  setupapi shell32 dinput8)

# The common files with the Windows fonts in place of fontconfig's lookup.
file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "src/platform/font_lookup\\.cpp$")
set(WINDOWS_SOURCES src/platform/windows/windows_fonts.cpp src/platform/windows/file_lock.cpp)
add_library(escape_platform_common OBJECT ${PLATFORM_SOURCES} ${WINDOWS_SOURCES})
target_include_directories(escape_platform_common PUBLIC src)
target_include_directories(escape_platform_common SYSTEM PRIVATE ${WIN_DEPS}/include
  ${WIN_DEPS}/include/SDL2)
file(GLOB WINDOW_SOURCES CONFIGURE_DEPENDS src/platform/window/*.cpp)
list(FILTER WINDOW_SOURCES EXCLUDE REGEX "src/platform/window/legacy_title\\.cpp$")
list(APPEND WINDOW_SOURCES src/platform/windows/legacy_title.cpp)
file(GLOB HEADLESS_SOURCES CONFIGURE_DEPENDS src/platform/headless/*.cpp)
foreach(host window headless)
  string(TOUPPER ${host} HOST)
  add_library(escape_platform_${host} STATIC ${${HOST}_SOURCES}
    $<TARGET_OBJECTS:escape_platform_common>)
  target_include_directories(escape_platform_${host} PUBLIC src)
  target_include_directories(escape_platform_${host} SYSTEM PRIVATE ${WIN_DEPS}/include
    ${WIN_DEPS}/include/SDL2)
  target_link_libraries(escape_platform_${host} PUBLIC ${WIN_LIBS})
endforeach()

# The game's own code: a library per layer (cmake/game.cmake).
include(cmake/game.cmake)

# The .exe's icon, version information and manifest (UTF-8 file names).
string(REPLACE "." "," WIN_VERSION_COMMAS "${PROJECT_VERSION}.0")
configure_file(${CMAKE_CURRENT_LIST_DIR}/escape.rc.in ${CMAKE_BINARY_DIR}/escape.rc @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/escape.manifest ${CMAKE_BINARY_DIR}/escape.manifest
  COPYONLY)

# The game: a window program (no console), its data beside it.
add_executable(escape WIN32 src/shell/main.cpp ${CMAKE_BINARY_DIR}/escape.rc)
target_link_libraries(escape PRIVATE ${ESCAPE_GAME_LIBS} escape_platform_window)
target_compile_definitions(escape PRIVATE GAME_VERSION="${PROJECT_VERSION}"
  GAME_DATA_RELATIVE="." GAME_DATA_INSTALLED=".")

# The script runner, a console program.
file(GLOB REPLAY_SOURCES CONFIGURE_DEPENDS tools/replay/*.cpp)
list(FILTER REPLAY_SOURCES EXCLUDE REGEX "tools/replay/child_run_posix\\.cpp$")
add_executable(escape-replay ${REPLAY_SOURCES} ${CMAKE_BINARY_DIR}/escape.rc)
target_include_directories(escape-replay PRIVATE tools/replay)
target_link_libraries(escape-replay PRIVATE ${ESCAPE_GAME_LIBS} escape_platform_headless)
