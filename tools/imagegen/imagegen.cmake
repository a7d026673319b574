# The picture generator and the rule that makes img/ from it.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo pangocairo libjpeg fontconfig)
file(GLOB IMAGEGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER IMAGEGEN_SOURCES EXCLUDE REGEX "/icon\\.cpp$")  # icongen's, below
add_executable(imagegen ${IMAGEGEN_SOURCES})
target_include_directories(imagegen PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(imagegen PRIVATE PkgConfig::CAIRO)

set(PICTURES_STAMP ${CMAKE_BINARY_DIR}/img/.stamp)
add_custom_command(
  OUTPUT ${PICTURES_STAMP}
  COMMAND imagegen ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${PICTURES_STAMP}
  DEPENDS imagegen
  COMMENT "Drawing the pictures")
add_custom_target(pictures DEPENDS ${PICTURES_STAMP})

# The game's icon (icon.cpp, its own program): the desktop's hicolor icons
# under icons/ and the window's icon as img/icon.png.
add_executable(icongen ${CMAKE_CURRENT_LIST_DIR}/icon.cpp ${CMAKE_CURRENT_LIST_DIR}/paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pomurin.cpp)
target_link_libraries(icongen PRIVATE PkgConfig::CAIRO)
set(ICONS_STAMP ${CMAKE_BINARY_DIR}/icons/.stamp)
add_custom_command(
  OUTPUT ${ICONS_STAMP}
  COMMAND icongen ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${ICONS_STAMP}
  DEPENDS icongen
  COMMENT "Drawing the icons")
add_custom_target(icons ALL DEPENDS ${ICONS_STAMP})
