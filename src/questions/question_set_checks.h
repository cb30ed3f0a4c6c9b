#pragma once

#include <string>

#include "questions/question_set_fault.h"
#include "questions/set_grid.h"

namespace tallerion {

// Checks a whole question set given as a grid of cells, from a CSV file or a workbook alike: the
// header row names the columns, each row after it is a question. Every fault is reported with the
// cell it is in; a set is returned only if there is none. Warnings never stop a set.
SetReading CheckQuestionSet(SetGrid grid, std::string name);

// A cell's text as the set uses it: each line break (CR LF, CR or LF) a blank, blanks around it
// dropped, as a spreadsheet's cell may hold them.
std::string CellText(std::string_view cell);

}  // namespace tallerion
