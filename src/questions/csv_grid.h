#pragma once

#include <string_view>

#include "questions/set_grid.h"

namespace tallerion {

// The grid of a spreadsheet's CSV or TSV file from its bytes: UTF-8 (with or without a
// byte-order mark), or Windows-1250 where the file holds no UTF-8 at all; ',', ';' or tab as the
// header uses. What keeps the file from being read whole is in the grid's faults.
SetGrid ReadCsvGrid(std::string_view bytes);

}  // namespace tallerion
