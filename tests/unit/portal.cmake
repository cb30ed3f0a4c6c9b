# The file chooser through the desktop portal, against a fake portal on a private session bus.
add_executable(fake_file_portal ${CMAKE_CURRENT_LIST_DIR}/fake_file_portal.cpp)
# GIO comes with the portal library.
target_link_libraries(fake_file_portal PRIVATE tallerion_portal)
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/portal_file_chooser_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_portal)
target_compile_definitions(unit_tests PRIVATE FAKE_FILE_PORTAL="$<TARGET_FILE:fake_file_portal>")
add_dependencies(unit_tests fake_file_portal)
