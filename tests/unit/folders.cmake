target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/game_folders_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_game)
