# The web build, configured by tools/web/build.sh with Emscripten's emcmake:
# the game's own code with the web host (src/platform/web/), linked against the libraries that
# tools/web/deps.sh built (WEB_DEPS). The game's pictures, sounds and fonts
# are no part of the link: the page fetches each on its own and writes it
# into the game's file system (tools/web/site/page.js, web_files.cpp).
set(WEB_DEPS "" CACHE PATH "Prefix of the web build's libraries (tools/web/deps.sh)")
if(NOT WEB_DEPS)
  message(FATAL_ERROR "The web build needs -DWEB_DEPS=... (tools/web/build.sh)")
endif()

add_compile_options(-Os)

# The platform's common files with the web host's folder; the browser has
# no fontconfig, so web/web_fonts.cpp stands in for font_lookup.cpp, and its
# sound is played by the page's audio nodes, so SDL_mixer's device
# (mixer_device.cpp) is not needed.
file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp src/platform/web/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "src/platform/(font_lookup|mixer_device)\\.cpp$")
add_library(escape_platform_web STATIC ${PLATFORM_SOURCES})
target_include_directories(escape_platform_web PUBLIC src)
target_include_directories(escape_platform_web SYSTEM PRIVATE ${WEB_DEPS}/include
  ${WEB_DEPS}/include/SDL2)
# libvorbis reads the sounds' lengths and decodes them where the browser cannot.
foreach(lib SDL2_ttf freetype SDL2_image vorbisfile vorbis ogg SDL2)
  target_link_libraries(escape_platform_web PUBLIC ${WEB_DEPS}/lib/lib${lib}.a)
endforeach()

include(cmake/game.cmake)

add_executable(escape src/shell/web/main.cpp)
target_link_libraries(escape PRIVATE ${ESCAPE_GAME_LIBS} escape_platform_web)
set_target_properties(escape PROPERTIES SUFFIX ".js")
target_link_options(escape PRIVATE
  -Os
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # The saved game kept in the page's IndexedDB (web_storage.cpp).
  -lidbfs.js
  # The fallback decoder that the page calls where the browser cannot decode
  # Ogg Vorbis (web_vorbis.cpp), and the keys the page presses for its
  # buttons beside the picture and the gamepad (web_keys.cpp): nothing in
  # the game calls them, so they are named here to be linked.
  -sEXPORTED_FUNCTIONS=_main,_pagePlayerKey,_webDecodeOpen,_webDecodeChannels,_webDecodeRate,_webDecodeFrames,_webDecodeRead,_webDecodePiece,_webDecodeClose
  # The page writes the game's files into its file system as they arrive.
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS)
