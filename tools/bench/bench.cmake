# The benchmark's helper programs (tools/benchmark.sh runs them): built with
# the rest, never installed.
add_executable(decode_floor ${CMAKE_CURRENT_LIST_DIR}/decode_floor.cpp)
target_link_libraries(decode_floor PRIVATE PkgConfig::SDL Threads::Threads)
target_include_directories(decode_floor PRIVATE ${CMAKE_SOURCE_DIR}/src)
add_executable(replay_speed ${CMAKE_CURRENT_LIST_DIR}/replay_speed.cpp)
target_link_libraries(replay_speed PRIVATE escape_replay)
# What a save costs the pass and the disk.
add_executable(save-benchmark ${CMAKE_CURRENT_LIST_DIR}/save_benchmark.cpp)
target_link_libraries(save-benchmark PRIVATE ${ESCAPE_GAME_LIBS} escape_platform_headless)
