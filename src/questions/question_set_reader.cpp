#include "questions/question_set_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <variant>

#include "questions/csv_grid.h"
#include "questions/workbook_libraries.h"
#include "questions/workbook_reader.h"

namespace tallerion {

namespace {

using Kind = SetFault::Kind;

Kind KindOf(WorkbookProblem problem) {
  switch (problem) {
    case WorkbookProblem::Damaged:
      return Kind::WorkbookDamaged;
    case WorkbookProblem::NotAWorkbook:
      return Kind::NotAWorkbook;
    case WorkbookProblem::Encrypted:
      return Kind::Encrypted;
    case WorkbookProblem::OldBinary:
      return Kind::OldWorkbook;
    case WorkbookProblem::PartTooLarge:
      return Kind::PartTooLarge;
    case WorkbookProblem::Declarations:
      return Kind::Declarations;
    case WorkbookProblem::SheetTooLarge:
      return Kind::SheetTooLarge;
    case WorkbookProblem::NotText:
    case WorkbookProblem::NoReader:
      break;
  }
  return Kind::NotText;
}

SetFault WorkbookFault(WorkbookProblem problem) {
  // The file is not at fault: the system's reason is all there is to say.
  if (problem == WorkbookProblem::NoReader)
    return {.kind = Kind::Unreadable, .values = {LibraryError()}};
  SetFault fault{.kind = KindOf(problem)};
  if (problem == WorkbookProblem::PartTooLarge)
    fault.values = {std::to_string(kMaxWorkbookPartBytes >> 20)};
  else if (problem == WorkbookProblem::SheetTooLarge)
    fault.values = {std::to_string(kMaxSheetCells)};
  return fault;
}

// The first sheet of a workbook as the checks take it: a cell that is not there is an empty one.
SetGrid WorkbookGrid(std::string_view bytes) {
  SheetGrid sheet = ReadWorkbook(bytes);
  SetGrid grid{.source = SetGrid::Source::Workbook};
  if (sheet.problem) {
    grid.faults.push_back(WorkbookFault(*sheet.problem));
    return grid;
  }
  grid.records.reserve(sheet.rows.size());
  for (SheetRow& row : sheet.rows)
    grid.records.push_back({.row = row.row, .cells = std::move(row.cells)});
  return grid;
}

// The largest file of this kind a set may be: a workbook's sheet is a small part of it.
std::size_t MaxBytes(std::string_view bytes) {
  return LooksLikeWorkbook(bytes) ? kMaxWorkbookFileBytes : kMaxSetFileBytes;
}

}  // namespace

SetReading ReadQuestionSet(std::string_view bytes, std::string name) {
  // A workbook is told by what it holds, whatever its name: a renamed .xlsx is still one.
  if (LooksLikeWorkbook(bytes)) {
    if (bytes.size() > kMaxWorkbookFileBytes) {
      SetReading refused;
      refused.faults.push_back(
          {.kind = Kind::TooLarge,
           .values = {std::to_string(bytes.size()), std::to_string(kMaxWorkbookFileBytes >> 20),
                      std::to_string(kMaxWorkbookFileBytes)}});
      return refused;
    }
    return CheckQuestionSet(WorkbookGrid(bytes), std::move(name));
  }
  return CheckQuestionSet(ReadCsvGrid(bytes), std::move(name));
}

SetReading ReadQuestionSetFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  SetReading refused;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    refused.faults.push_back({.kind = Kind::NoFile});
    return refused;
  }
  if (!error && status.type() != std::filesystem::file_type::regular) {
    refused.faults.push_back({.kind = Kind::NotAFile});
    return refused;
  }
  std::ifstream in(path, std::ios::binary);
  if (error || !in) {
    const std::error_code reason = error ? error : std::error_code(errno, std::generic_category());
    refused.faults.push_back({.kind = Kind::Unreadable, .values = {reason.message()}});
    return refused;
  }
  // Read once, and never more than one byte past the limit, whatever the file grows to: a text
  // file's, unless its start shows a workbook, which may be larger.
  std::string bytes;
  const auto read_up_to = [&](std::size_t most) {  // to one byte past `most` at the most
    const std::size_t had = bytes.size();
    bytes.resize(most + 1);
    in.read(bytes.data() + had, static_cast<std::streamsize>(bytes.size() - had));
    bytes.resize(had + static_cast<std::size_t>(in.gcount()));
    return !in.bad();
  };
  bool read = read_up_to(kMaxSetFileBytes);
  if (read && bytes.size() > kMaxSetFileBytes && LooksLikeWorkbook(bytes))
    read = read_up_to(kMaxWorkbookFileBytes);
  if (!read) {
    refused.faults.push_back({.kind = Kind::Unreadable, .values = {std::strerror(errno)}});
    return refused;
  }
  if (const std::size_t most = MaxBytes(bytes); bytes.size() > most) {
    const auto size = std::filesystem::file_size(path, error);
    refused.faults.push_back({.kind = Kind::TooLarge,
                              .values = {std::to_string(error ? bytes.size() : size),
                                         std::to_string(most >> 20), std::to_string(most)}});
    return refused;
  }
  return ReadQuestionSet(bytes, name);
}

}  // namespace tallerion
