target_sources(unit_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/colour_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_keys_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_cache_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raster_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/renderer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_box_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf8_edit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewport_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wait_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_fit_test.cpp)
target_include_directories(unit_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(unit_tests PRIVATE tallerion_state tallerion_media tallerion_mixer
  tallerion_toolkit tallerion_sdl)

# The game's folders are found by the program itself (app/).
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/game_folders_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_game)
