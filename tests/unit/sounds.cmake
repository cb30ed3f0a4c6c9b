target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sounds_test.cpp)
add_dependencies(unit_tests tallerion_sounds)
target_compile_definitions(unit_tests PRIVATE TALLERION_SYNTH="$<TARGET_FILE:tallerion_synth>")
