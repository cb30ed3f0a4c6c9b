# Workbooks: the .xlsx and .ods readers' grids, their refusals, and the .xlsx export. The fixtures
# in workbooks/ were saved by LibreOffice from workbooks/cells.fods, dates.fods and own.fods.
target_sources(unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/workbook_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workbook_set_test.cpp)
target_link_libraries(unit_tests PRIVATE tallerion_workbooks PkgConfig::LIBZIP)
target_compile_definitions(unit_tests PRIVATE
  TALLERION_TEST_WORK_DIR="${CMAKE_CURRENT_BINARY_DIR}")
