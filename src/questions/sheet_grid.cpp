#include "questions/sheet_grid.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace tallerion {

std::string TidyCell(std::string_view text) {
  std::string cell;
  cell.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
      cell += ' ';
    } else {
      cell += text[i];
    }
  }
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

void SheetGridBuilder::StartRow(int row) {
  row = std::clamp(row, 1, kMaxSheetRow);
  current_ = SheetRow{.row = row, .cells = {}};
  next_row_ = row + 1;
}

void SheetGridBuilder::PutCell(std::size_t column, std::string text) {
  if (full_)
    return;
  text = TidyCell(text);
  if (text.empty())
    return;
  if (text_bytes_ + text.size() > kMaxSheetTextBytes) {
    full_ = true;
    return;
  }
  text_bytes_ += text.size();
  if (column >= current_.cells.size()) {
    const std::size_t added = column + 1 - current_.cells.size();
    if (cells_ + added > kMaxSheetCells) {
      full_ = true;
      return;
    }
    cells_ += added;
    current_.cells.resize(column + 1);
  }
  current_.cells[column] = std::move(text);
}

void SheetGridBuilder::EndRow(int repeated) {
  repeated = std::clamp(repeated, 1, kMaxSheetRow + 1 - current_.row);
  next_row_ = current_.row + repeated;
  if (current_.cells.empty() || full_)
    return;
  // A row repeated holds the same cells each time, and each copy counts against the bounds.
  std::size_t row_bytes = 0;
  for (const std::string& cell : current_.cells)
    row_bytes += cell.size();
  for (int copy = 0; copy < repeated; ++copy) {
    if (copy > 0) {
      if (cells_ + current_.cells.size() > kMaxSheetCells ||
          text_bytes_ + row_bytes > kMaxSheetTextBytes) {
        full_ = true;
        return;
      }
      cells_ += current_.cells.size();
      text_bytes_ += row_bytes;
    }
    SheetRow row = current_;
    row.row = current_.row + copy;
    rows_.push_back(std::move(row));
  }
  current_.cells.clear();
}

SheetGrid SheetGridBuilder::Finish() {
  SheetGrid grid;
  if (full_)
    grid.problem = WorkbookProblem::SheetTooLarge;
  else
    grid.rows = std::move(rows_);
  return grid;
}

}  // namespace tallerion
