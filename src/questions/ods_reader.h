#pragma once

#include "questions/sheet_grid.h"
#include "questions/workbook_archive.h"

namespace tallerion {

// Whether the archive holds an OpenDocument spreadsheet (.ods), LibreOffice's own format.
bool IsOds(const WorkbookArchive& archive);

// The first sheet of an .ods workbook: numbers by their value ("5" for a level shown as "5,00"),
// every other cell as it is shown, formulas by their cached results; repeated cells and rows
// taken as often as they repeat, an empty area repeated to the sheet's end passed over.
SheetGrid ReadOds(const WorkbookArchive& archive);

}  // namespace tallerion
