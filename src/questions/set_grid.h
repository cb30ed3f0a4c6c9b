#pragma once

#include <string>
#include <vector>

#include "questions/question_set_fault.h"

namespace tallerion {

// A question set as a grid of cells, whatever file it came from: the CSV layer makes one, and so
// can a workbook's reader. The checks (question_set_checks.h) read only this.
struct SetRecord {
  int row = 0;                          // the spreadsheet's row, from 1
  std::vector<std::string> cells = {};  // from column A on, each UTF-8 text as the cell holds it
};

struct SetGrid {
  // Where the cells come from. In text, cells can slide: a row with fewer cells than the header
  // names, or with text beyond them, is a fault. In a workbook a missing cell is an empty one,
  // and cells right of the table are passed over.
  enum class Source { Text, Workbook };
  Source source = Source::Text;
  // The records in order, the header first. Records whose cells are all empty may be left out.
  std::vector<SetRecord> records = {};
  // Why the file could not be read whole; the records before the fault are kept, none after.
  std::vector<SetFault> faults = {};
  bool windows_1250 = false;  // the text was not UTF-8 and was read as Windows-1250
};

}  // namespace tallerion
