target_sources(unit_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/lifeline_tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_lines_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_lifeline_tables)
