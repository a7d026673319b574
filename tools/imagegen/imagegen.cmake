# The picture generator and the rule that makes img/ from it.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo pangocairo libjpeg)
file(GLOB IMAGEGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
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
