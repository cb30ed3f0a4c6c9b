#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallerion {

// One record of a spreadsheet file and the spreadsheet row it is: records are counted, not
// lines, so a line break inside a quoted cell does not move the rows below it.
struct CsvRow {
  int row = 0;
  std::vector<std::string> fields;  // as written, a quoted cell's line breaks kept
};

struct CsvRows {
  std::vector<CsvRow> rows;
  // The row of the first quotation mark out of place, or of a quoted cell never closed: the
  // rows up to there are kept, nothing after.
  std::optional<int> quote_fault_row;
};

// The records of text with this separator, parsed by libcsv: quoted fields with doubled quotes;
// CR LF, LF or CR alone end a record. Blanks around an unquoted field are dropped; records with
// no text at all are left out, but counted.
CsvRows ParseCsv(std::string_view text, char separator);

// The separator the header line (the first that is not blank) uses: whichever of ';', ',' and
// tab it holds most often outside quotes (';' on a tie, as Hungarian spreadsheets write); 0 if it
// holds none.
char FindSeparator(std::string_view text);

// Where the byte at this offset lies: its record's row, from 1, and its field, from 0.
struct CsvPlace {
  int row = 1;
  int field = 0;
};
CsvPlace PlaceOf(std::string_view text, std::size_t offset, char separator);

}  // namespace tallerion
