#include "questions/question_set_checks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "questions/label_fit.h"
#include "questions/question_row_checks.h"
#include "questions/question_set_columns.h"
#include "questions/sheet_grid.h"
#include "questions/spreadsheet_values.h"
#include "questions/utf8_text.h"

namespace tallerion {

namespace {

using Kind = SetFault::Kind;

std::optional<Column> ColumnNamed(std::string_view name) {
  const std::string key = ComparisonKey(name);
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    const auto& names = kColumnNames[c];
    if (key == ComparisonKey(names.hungarian) ||
        (!names.english.empty() && key == ComparisonKey(names.english))) {
      return static_cast<Column>(c);
    }
  }
  return std::nullopt;
}

// The header: where each column lies among the cells, and how far the named cells reach.
struct Header {
  std::array<std::size_t, kColumnCount> index{};
  std::vector<std::string> names;  // as written, each a cell's text
  std::size_t width = 0;           // up to the last cell with a name
};

std::optional<Header> ReadHeader(const SetRecord& record, std::vector<SetFault>& faults) {
  Header header;
  for (const std::string& cell : record.cells)
    header.names.push_back(CellText(cell));
  std::array<bool, kColumnCount> found{};
  const std::size_t faults_before = faults.size();
  for (std::size_t i = 0; i < header.names.size(); ++i) {
    const std::string& name = header.names[i];
    // A column without a name holds nothing of the set: spreadsheets save such empty columns
    // when cells right of the table were ever touched.
    if (name.empty())
      continue;
    header.width = i + 1;
    const SetFault::Cell cell{.column = static_cast<int>(i), .header = name};
    const auto column = ColumnNamed(name);
    if (!column) {
      faults.push_back({.kind = Kind::UnknownColumn, .row = record.row, .cell = cell});
    } else if (found[*column]) {
      faults.push_back({.kind = Kind::RepeatedColumn, .row = record.row, .cell = cell});
    } else {
      found[*column] = true;
      header.index[*column] = i;
    }
  }
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    if (!found[c]) {
      faults.push_back({.kind = Kind::MissingColumn,
                        .row = record.row,
                        .values = {std::string(kColumnNames[c].hungarian),
                                   std::string(kColumnNames[c].english)}});
    }
  }
  if (faults.size() != faults_before)
    return std::nullopt;
  return header;
}

std::optional<int> ParseLevel(std::string_view cell) {
  if (cell.empty() || cell.size() > 2 || cell.find_first_not_of("0123456789") != cell.npos)
    return std::nullopt;
  const int level = std::stoi(std::string(cell));
  if (level < 1 || level > kLevelCount)
    return std::nullopt;
  return level;
}

// The cells of one row as the header places them, or the count that keeps them from being read:
// in text a row whose cells slid is not read at all.
std::optional<std::vector<std::string>> RowCells(const SetRecord& record, const Header& header,
                                                 SetGrid::Source source,
                                                 std::vector<SetFault>& faults) {
  std::vector<std::string> cells;
  for (const std::string& cell : record.cells)
    cells.push_back(CellText(cell));
  if (source == SetGrid::Source::Text) {
    // Trailing cells without a name are passed over in a row as in the header, when empty.
    std::size_t used = cells.size();
    while (used > header.width && cells[used - 1].empty())
      --used;
    if (used != header.width) {
      faults.push_back({.kind = Kind::CellCount,
                        .row = record.row,
                        .values = {std::to_string(used), std::to_string(header.width)}});
      return std::nullopt;
    }
  }
  cells.resize(std::max(cells.size(), header.width));
  return cells;
}

// Checks one row; returns the question if the row is sound. `counts` holds the questions met so
// far per level, rows with a fault elsewhere included.
std::optional<SetQuestion> CheckRow(int row, const std::vector<std::string>& cells,
                                    const Header& header, std::array<int, kLevelCount>& counts,
                                    SetReading& reading) {
  std::vector<SetFault>& faults = reading.faults;
  const std::size_t faults_before = faults.size();
  const auto cell = [&](Column c) -> const std::string& { return cells[header.index[c]]; };
  const auto place = [&](Column c) {
    return SetFault::Cell{.column = static_cast<int>(header.index[c]),
                          .header = header.names[header.index[c]]};
  };
  const auto fault = [&](Kind kind, Column c, std::vector<std::string> values = {}) {
    faults.push_back({.kind = kind, .row = row, .cell = place(c), .values = std::move(values)});
  };

  // A formula that failed says nothing of the question, whichever cell holds it.
  std::array<bool, kColumnCount> usable{};
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    if (IsSpreadsheetErrorValue(cell(static_cast<Column>(c))))
      fault(Kind::ErrorValue, static_cast<Column>(c), {cell(static_cast<Column>(c))});
    else
      usable[c] = true;
  }

  std::optional<int> level;
  if (usable[kLevel]) {
    level = ParseLevel(cell(kLevel));
    if (!level) {
      fault(Kind::BadLevel, kLevel, {cell(kLevel), "1", std::to_string(kLevelCount)});
    } else if (++counts[static_cast<std::size_t>(*level - 1)] == kMaxQuestionsPerLevel + 1) {
      fault(Kind::LevelFull, kLevel,
            {std::to_string(*level), std::to_string(kMaxQuestionsPerLevel)});
    }
  }

  // The texts: each must be there, printable, and fit its label.
  for (const Column c : {kQuestion, kA, kB, kC, kD}) {
    if (!usable[c])
      continue;
    const std::string& text = cell(c);
    usable[c] = false;
    if (const auto problem = CheckCellText(text)) {
      switch (problem->kind) {
        case TextFault::Kind::InvalidUtf8:
          fault(Kind::NotUtf8, c, {HexByte(static_cast<unsigned char>(text[problem->offset]))});
          break;
        case TextFault::Kind::ControlCharacter:
          fault(Kind::ControlCharacter, c, {CodePointName(problem->character)});
          break;
        case TextFault::Kind::Empty:
          fault(Kind::EmptyCell, c);
          break;
      }
      continue;
    }
    usable[c] = true;
    const LabelKind label = c == kQuestion ? LabelKind::Question : LabelKind::Option;
    const std::size_t fits = FittingCharacters(label, text);
    const std::size_t length = CountCharacters(text);
    if (fits < length)
      fault(Kind::TooLong, c,
            {std::to_string(length), std::to_string(fits),
             std::string(text.substr(0, PrefixBytes(text, fits)))});
    if (c != kQuestion && LooksLikeSpreadsheetDate(text))
      reading.warnings.push_back(
          {.kind = Kind::DateLike, .row = row, .cell = place(c), .values = {text}});
  }
  const RowOptions options{cell(kA), cell(kB), cell(kC), cell(kD)};
  const UsableOptions usable_options{usable[kA], usable[kB], usable[kC], usable[kD]};
  for (std::size_t k = 1; k < 4; ++k) {
    if (const auto earlier = EarlierEqualOption(options, usable_options, k)) {
      const auto column = static_cast<Column>(kA + k);
      faults.push_back({.kind = Kind::EqualOptions,
                        .row = row,
                        .cell = place(static_cast<Column>(kA + *earlier)),
                        .other = place(column)});
    }
  }

  // A question asked twice is not a fault here, though the bank refuses it: a teacher may ask
  // the same question at two levels on purpose, and a repeat never breaks a game.
  const auto letter = CorrectLetter(cell(kCorrect), true);
  if (usable[kCorrect] && !letter)
    fault(Kind::BadLetter, kCorrect, {cell(kCorrect)});

  if (faults.size() != faults_before)
    return std::nullopt;
  return SetQuestion{.level = *level,
                     .question = cell(kQuestion),
                     .options = {cell(kA), cell(kB), cell(kC), cell(kD)},
                     .correct = std::string(1, *letter)};
}

bool AllEmpty(const SetRecord& record) {
  return std::all_of(record.cells.begin(), record.cells.end(),
                     [](const std::string& cell) { return CellText(cell).empty(); });
}

}  // namespace

std::string CellText(std::string_view cell) {
  // A workbook's cells are tidied the same way.
  return TidyCell(cell);
}

SetReading CheckQuestionSet(SetGrid grid, std::string name) {
  SetReading reading;
  reading.windows_1250 = grid.windows_1250;
  std::erase_if(grid.records, AllEmpty);
  if (grid.records.empty() && grid.faults.empty()) {
    reading.faults.push_back({.kind = Kind::Empty});
    return reading;
  }

  std::optional<Header> header;
  if (!grid.records.empty())
    header = ReadHeader(grid.records.front(), reading.faults);
  std::vector<SetQuestion> questions;
  std::array<int, kLevelCount> counts{};
  bool all_rows_checked = grid.faults.empty();
  if (header) {
    for (auto record = std::next(grid.records.begin()); record != grid.records.end(); ++record) {
      const auto cells = RowCells(*record, *header, grid.source, reading.faults);
      if (!cells) {
        all_rows_checked = false;
      } else if (auto question = CheckRow(record->row, *cells, *header, counts, reading)) {
        questions.push_back(std::move(*question));
      }
    }
  }
  std::move(grid.faults.begin(), grid.faults.end(), std::back_inserter(reading.faults));
  if (header && grid.records.size() == 1 && all_rows_checked) {
    reading.faults.push_back({.kind = Kind::NoQuestions});
  } else if (header && all_rows_checked) {
    // A level is known to be empty only when every row's level was read.
    for (int level = 1; level <= kLevelCount; ++level) {
      if (counts[static_cast<std::size_t>(level - 1)] == 0)
        reading.faults.push_back({.kind = Kind::LevelEmpty, .values = {std::to_string(level)}});
    }
  }
  if (reading.faults.empty())
    reading.set = QuestionSet(std::move(name), std::move(questions));
  return reading;
}

}  // namespace tallerion
