# The game's own code, one static library per layer: room, presentation,
# interactions, shell. Each links only the layers below it, so the linker
# holds the layering as well as the include check (tests/unit/layers_test.cpp):
# a call from a lower layer into a higher one is left unresolved, since the
# higher library comes first on the link line. ${ESCAPE_GAME_LIBS} is all four,
# highest first, to be named before the program's platform host library (which
# the game calls into).
# Shared by the desktop build and the browser build (tools/web/web.cmake);
# the entry points (src/shell/main.cpp, src/shell/web/main.cpp) are not in it.
set(GAME_LAYERS room presentation interactions shell)
set(below "")
foreach(layer ${GAME_LAYERS})
  file(GLOB layer_sources CONFIGURE_DEPENDS src/${layer}/*.cpp)
  list(FILTER layer_sources EXCLUDE REGEX "src/shell/main\\.cpp$")
  add_library(escape_${layer} STATIC ${layer_sources})
  target_include_directories(escape_${layer} PUBLIC src)
  if(below)
    target_link_libraries(escape_${layer} PUBLIC ${below})
  endif()
  set(below escape_${layer})
endforeach()
set(ESCAPE_GAME_LIBS escape_shell escape_interactions escape_presentation escape_room)
