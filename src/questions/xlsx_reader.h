#pragma once

#include "questions/sheet_grid.h"
#include "questions/workbook_archive.h"

namespace tallerion {

// Whether the archive holds the parts of an Office Open XML workbook (.xlsx).
bool IsXlsx(const WorkbookArchive& archive);

// The first sheet of an .xlsx workbook, as Excel and LibreOffice save it: shared and inline
// strings, numbers as a spreadsheet's "General" format shows them, and formulas by their cached
// values.
SheetGrid ReadXlsx(const WorkbookArchive& archive);

// A number as a cell holds it ("5", "1.5E-3") written as a spreadsheet's "General" format shows
// it: whole numbers without a fraction ("5", never "5.0"), others to 15 significant digits.
std::string SpreadsheetNumber(std::string_view value);

}  // namespace tallerion
