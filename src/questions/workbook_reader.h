#pragma once

#include <string_view>

#include "questions/sheet_grid.h"

namespace tallerion {

// Whether the bytes are a workbook's container, whatever the file's name: a zip archive (.xlsx,
// .ods) or an OLE compound file (an old .xls, or any workbook saved with a password).
bool LooksLikeWorkbook(std::string_view bytes);

// Whether the bytes cannot be a spreadsheet's text: they hold a NUL byte.
bool LooksBinary(std::string_view bytes);

// The first sheet of the workbook in these bytes, .xlsx or .ods as its parts show, or the one
// reason it cannot be read. The bytes must outlive nothing: the grid owns its texts.
SheetGrid ReadWorkbook(std::string_view bytes);

}  // namespace tallerion
