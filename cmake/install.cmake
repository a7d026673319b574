# Installing the game: `cmake --install build --prefix P` puts
#   P/games/pomurin-escape                      the game (the build tree's escape)
#   P/share/games/pomurin-escape/{img,sound}    its pictures and sounds
#   P/share/applications/pomurin-escape.desktop the menu entry
#   P/share/icons/hicolor/*/apps/pomurin-escape.{png,svg}
#   P/share/metainfo/<id>.metainfo.xml          the software centres' entry
#   P/share/man/man6/pomurin-escape.6.gz        the manual page
#   P/share/doc/pomurin-escape/                 copyright and changelog
# escape-replay and the tests stay in the build tree. The game finds its data
# relative to itself, so an installed tree can be moved anywhere.
set(GAME_NAME pomurin-escape)
# The AppStream id, reverse-DNS; in the cache for the checks to read.
set(GAME_APP_ID io.github.pomurin_escape.pomurin_escape CACHE INTERNAL "AppStream id")
set(GAME_INSTALL_BINDIR games CACHE STRING "Where the game goes, under the prefix")
set(GAME_INSTALL_DATADIR share/games/${GAME_NAME} CACHE STRING
  "Where its pictures and sounds go, under the prefix")
set(GAME_HOMEPAGE "https://pomurin-escape.example.org" CACHE STRING
  "The game's home page, for the metainfo and the package")
set(GAME_SCREENSHOTS "${GAME_HOMEPAGE}/screenshots" CACHE STRING
  "The web folder that holds docs/*.jpg, for the metainfo")
set(GAME_DEVELOPER "The Pomurin Escape developers")
set(GAME_RELEASE_DATE 2026-12-17)

# The data folder as the installed game sees it from its own folder.
cmake_path(RELATIVE_PATH GAME_INSTALL_DATADIR BASE_DIRECTORY ${GAME_INSTALL_BINDIR}
  OUTPUT_VARIABLE GAME_DATA_RELATIVE)
cmake_path(ABSOLUTE_PATH GAME_INSTALL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
  OUTPUT_VARIABLE GAME_DATA_INSTALLED)
target_compile_definitions(escape PRIVATE
  GAME_VERSION="${PROJECT_VERSION}"
  GAME_DATA_RELATIVE="${GAME_DATA_RELATIVE}"
  GAME_DATA_INSTALLED="${GAME_DATA_INSTALLED}")

# The window's icon is part of the data.
add_dependencies(assets icons)

# Files made from dist/: the metainfo with its id and version, and the
# compressed manual page and changelog.
set(DIST_DIR ${CMAKE_SOURCE_DIR}/dist)
set(DIST_OUT ${CMAKE_BINARY_DIR}/dist)
set(GAME_METAINFO ${DIST_OUT}/${GAME_APP_ID}.metainfo.xml)
configure_file(${DIST_DIR}/metainfo.xml.in ${GAME_METAINFO} @ONLY)
configure_file(${DIST_DIR}/${GAME_NAME}.6 ${DIST_OUT}/${GAME_NAME}.6 @ONLY)
add_custom_command(
  OUTPUT ${DIST_OUT}/${GAME_NAME}.6.gz ${DIST_OUT}/changelog.gz
  COMMAND gzip -9nc ${DIST_OUT}/${GAME_NAME}.6 > ${DIST_OUT}/${GAME_NAME}.6.gz
  COMMAND gzip -9nc ${DIST_DIR}/changelog > ${DIST_OUT}/changelog.gz
  DEPENDS ${DIST_OUT}/${GAME_NAME}.6 ${DIST_DIR}/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(dist_files ALL DEPENDS ${DIST_OUT}/${GAME_NAME}.6.gz ${DIST_OUT}/changelog.gz)

# The game under its installed name; stripped by `cmake --install --strip`
# and by the package.
install(PROGRAMS $<TARGET_FILE:escape> DESTINATION ${GAME_INSTALL_BINDIR} RENAME ${GAME_NAME})
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GAME_INSTALL_BINDIR}/${GAME_NAME}\")
  endif()")
install(DIRECTORY ${CMAKE_BINARY_DIR}/img ${CMAKE_BINARY_DIR}/sound
  DESTINATION ${GAME_INSTALL_DATADIR}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  FILES_MATCHING PATTERN "*.png" PATTERN "*.jpg" PATTERN "*.ogg")
install(FILES ${DIST_DIR}/${GAME_NAME}.desktop DESTINATION share/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION share/icons
  FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
install(FILES ${GAME_METAINFO} DESTINATION share/metainfo)
install(FILES ${DIST_OUT}/${GAME_NAME}.6.gz DESTINATION share/man/man6)
install(FILES ${DIST_DIR}/copyright ${DIST_OUT}/changelog.gz DESTINATION share/doc/${GAME_NAME})
