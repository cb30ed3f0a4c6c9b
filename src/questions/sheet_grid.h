#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallerion {

// One row of a spreadsheet that holds something: its row number as the spreadsheet shows it, and
// its cells from column A on as UTF-8 text. Cells right of the last one that holds text are left
// out, so rows differ in length.
struct SheetRow {
  int row = 0;
  std::vector<std::string> cells;
};

// Why a workbook gives no grid. Each is one clear line for the player; the words are the
// application's.
enum class WorkbookProblem {
  Damaged,        // a cut-short or broken archive, or XML that does not parse
  NotAWorkbook,   // a zip archive without a workbook's parts
  Encrypted,      // saved with a password
  OldBinary,      // the binary .xls format of old spreadsheets
  PartTooLarge,   // a part that unpacks past kMaxWorkbookPartBytes
  Declarations,   // XML with a document type or entities, which no spreadsheet writes
  SheetTooLarge,  // the first sheet holds more than kMaxSheetCells cells
  NotText,        // neither a workbook nor text
  NoReader        // the zip library cannot be opened (a broken installation)
};

// The first sheet of a workbook, or why there is none.
struct SheetGrid {
  std::vector<SheetRow> rows;  // rows without any text are passed over
  std::optional<WorkbookProblem> problem;
};

// A part of a workbook is never unpacked past this, so a zip bomb costs no more.
inline constexpr std::size_t kMaxWorkbookPartBytes = std::size_t{16} << 20;
// A workbook file is read up to this size; a set's own sheet is a small part of it.
inline constexpr std::size_t kMaxWorkbookFileBytes = std::size_t{16} << 20;
// The cells kept from the first sheet, empty ones between texts included. A full set is under
// 6000; the bound keeps a sheet of repeated cells from filling the memory.
inline constexpr std::size_t kMaxSheetCells = 200000;
// The bytes of text kept from the first sheet: a short shared string may be taken by many cells.
inline constexpr std::size_t kMaxSheetTextBytes = std::size_t{16} << 20;
// The last row a spreadsheet has; row numbers past it are taken as this one.
inline constexpr int kMaxSheetRow = 1 << 20;

// A cell's text as a set reads it, the same for every file kind: a line break inside the cell
// becomes a blank, and blanks around the text are dropped.
std::string TidyCell(std::string_view text);

// Builds the grid a row at a time and keeps its size bounded: empty cells and rows cost nothing
// until text follows them.
class SheetGridBuilder {
 public:
  // Starts the row with this spreadsheet row number.
  void StartRow(int row);
  // Puts a cell's text in the current row at this 0-based column; columns only grow.
  void PutCell(std::size_t column, std::string text);
  // Ends the current row, repeated this many times (copies take the following row numbers).
  void EndRow(int repeated = 1);
  // The row number after the current one's last repetition.
  int NextRow() const { return next_row_; }
  bool Full() const { return full_; }
  SheetGrid Finish();

 private:
  SheetRow current_;
  std::vector<SheetRow> rows_;
  std::size_t cells_ = 0;
  std::size_t text_bytes_ = 0;
  int next_row_ = 1;
  bool full_ = false;
};

}  // namespace tallerion
