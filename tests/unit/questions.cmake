target_sources(unit_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/question_bank_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bank_validator_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sample_set_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_questions tallerion_bank_validator tallerion_text)

# Question sets of the player's own: reading, checking, reports and the draw over them.
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/question_set_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_question_sets tallerion_messages)
