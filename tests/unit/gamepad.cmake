# The game pad: its stick and repeat on their own, and SDL's controllers through a virtual one.
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/gamepad_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_pad)
