# The read-aloud voice: numbers in words, the stream under the mixer, the real synthesiser.
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/voice_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_speech tallerion_mixer)
