target_sources(unit_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/class_vote_tally_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vote_server_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_vote_server)
