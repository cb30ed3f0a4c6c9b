#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallerion {

// One record of a spreadsheet file and the line it starts on.
struct CsvRow {
  int line = 0;
  std::vector<std::string> fields;
};

struct CsvRows {
  std::vector<CsvRow> rows;
  // The line of the first quotation mark out of place, or of a quoted cell never closed: the
  // rows up to there are kept, nothing after.
  std::optional<int> quote_fault_line;
};

// The records of UTF-8 text with this separator, parsed by libcsv: quoted fields with doubled
// quotes, CR LF or LF line ends. A line break inside a quoted cell becomes a blank; blanks around
// a field are dropped; blank lines and rows of empty cells are skipped.
CsvRows ParseCsv(std::string_view text, char separator);

// The separator the header line uses: whichever of ';', ',' and tab it holds most often outside
// quotes (';' on a tie, as Hungarian spreadsheets write); 0 if it holds none.
char FindSeparator(std::string_view text);

}  // namespace tallerion
