#include "app/question_set_report.h"

#include "questions/question_row_checks.h"
#include "questions/question_set_columns.h"
#include "questions/utf8_text.h"

namespace tallerion {

namespace {

using Kind = SetFault::Kind;

std::string Value(const SetFault& fault, std::size_t index) {
  return index < fault.values.size() ? fault.values[index] : std::string();
}

// The columns' names in one language, as the header may write them: "szint, kérdés, A, ...".
std::string ColumnList(std::string_view ColumnNames::*language) {
  std::string list;
  for (const ColumnNames& names : kColumnNames) {
    if (!(names.*language).empty())
      list += (list.empty() ? "" : ", ") + std::string(names.*language);
  }
  return list;
}

std::string What(const SetFault& fault, Language language) {
  const std::string v1 = Value(fault, 0);
  const std::string v2 = Value(fault, 1);
  const std::string v3 = Value(fault, 2);
  switch (fault.kind) {
    case Kind::NoFile:
      return Tr("there is no such file", {}, language);
    case Kind::NotAFile:
      return Tr("this is not a file but a folder or a device", {}, language);
    case Kind::Unreadable:
      return Tr("the file cannot be read: {1}", {v1}, language);
    case Kind::TooLarge:
      return Tr("the file is {1} bytes, but a question set may be at most {2} MiB ({3} bytes)",
                {v1, v2, v3}, language);
    case Kind::Utf16:
      return Tr("the file is saved as UTF-16 (Unicode text); save it as CSV (UTF-8) instead", {},
                language);
    case Kind::NotText:
      return Tr(
          "the file is neither text nor a workbook; save the set as CSV, .xlsx or .ods instead", {},
          language);
    case Kind::Empty:
      return Tr("the file is empty", {}, language);
    case Kind::NoQuestions:
      return Tr("the file has a header row but no questions", {}, language);
    case Kind::NotUtf8:
      return Tr("the text is not UTF-8 (byte 0x{1}), though the file holds UTF-8 text elsewhere",
                {v1}, language);
    case Kind::UnreadableText:
      return Tr("the text is neither UTF-8 nor Windows-1250", {}, language);
    case Kind::Quotes:
      return Tr("a quotation mark is out of place, or a quoted cell is never closed", {}, language);
    case Kind::UnknownColumn:
      return Tr("unknown column name; the columns are {1} (or {2})",
                {ColumnList(&ColumnNames::hungarian), ColumnList(&ColumnNames::english)}, language);
    case Kind::RepeatedColumn:
      return Tr("the header names this column twice", {}, language);
    case Kind::MissingColumn:
      return v2.empty() ? Tr("the header has no column \"{1}\"", {v1}, language)
                        : Tr("the header has no column \"{1}\" (or \"{2}\")", {v1, v2}, language);
    case Kind::CellCount:
      return Tr("{1} cells, but the header has {2}", {v1, v2}, language);
    case Kind::ErrorValue:
      return Tr("the cell holds a spreadsheet error value: {1}", {v1}, language);
    case Kind::BadLevel:
      return Tr("the level is \"{1}\" but can only be a whole number from {2} to {3}", {v1, v2, v3},
                language);
    case Kind::LevelFull:
      return Tr("level {1} has more than {2} questions", {v1, v2}, language);
    case Kind::LevelEmpty:
      return Tr("level {1} has no question", {v1}, language);
    case Kind::BadLetter:
      return Tr("the correct letter is \"{1}\" but can only be A, B, C or D", {v1}, language);
    case Kind::EmptyCell:
      return Tr("the cell is empty", {}, language);
    case Kind::EqualOptions:
      return Tr("the two answers are the same", {}, language);
    case Kind::TooLong:
      return Tr("{1} characters, and at most {2} fit its label: \"{3}…\"", {v1, v2, v3}, language);
    case Kind::ControlCharacter:
      return Tr("contains a control character ({1})", {v1}, language);
    case Kind::DateLike:
      return Tr(
          "looks like a date (\"{1}\"): a spreadsheet may have changed the text typed. To keep "
          "texts as typed, write the set out as .xlsx (--export-questions FILE.xlsx) and edit "
          "that, or format the answer columns as text",
          {v1}, language);
    case Kind::WorkbookDamaged:
      return Tr("the workbook is damaged or cut short; save it again as .xlsx, .ods or CSV", {},
                language);
    case Kind::NotAWorkbook:
      return Tr("the file is a zip archive but not a workbook; save the set as .xlsx, .ods or CSV",
                {}, language);
    case Kind::Encrypted:
      return Tr("the workbook is saved with a password; save it without one as .xlsx, .ods or CSV",
                {}, language);
    case Kind::OldWorkbook:
      return Tr("the workbook is in the old .xls format; save it as .xlsx, .ods or CSV", {},
                language);
    case Kind::PartTooLarge:
      return Tr("a part of the workbook unpacks to more than {1} MiB, far more than a question set",
                {v1}, language);
    case Kind::Declarations:
      return Tr(
          "the workbook's XML declares a document type or entities, as no spreadsheet "
          "saves it; save it again as .xlsx, .ods or CSV",
          {}, language);
    case Kind::SheetTooLarge:
      return Tr("the first sheet holds more than {1} cells, far more than a question set", {v1},
                language);
  }
  return {};
}

// "D9 (B answer)", "B9 (kérdés)", or "D9" where the header is not known.
std::string CellName(const SetFault::Cell& cell, int row, Language language) {
  const std::string address = CellAddress(cell.column, row);
  if (cell.header.empty())
    return address;
  const std::string key = ComparisonKey(cell.header);
  const bool answer = key == "a" || key == "b" || key == "c" || key == "d";
  return address + " (" + (answer ? Tr("{1} answer", {cell.header}, language) : cell.header) + ")";
}

std::string Verdict(const SetReading& reading, Language language) {
  if (reading.set) {
    return Tr("{1} questions, every level has some: the set can be played",
              {std::to_string(reading.set->Count())}, language);
  }
  return Tr("the set cannot be played; faults found: {1}", {std::to_string(reading.faults.size())},
            language);
}

}  // namespace

std::string DescribeFault(const SetFault& fault, Language language) {
  const std::string what = What(fault, language);
  if (fault.cell && fault.other) {
    return Tr("{1} and {2}: {3}",
              {CellName(*fault.cell, fault.row, language),
               CellName(*fault.other, fault.row, language), what},
              language);
  }
  if (fault.cell)
    return CellName(*fault.cell, fault.row, language) + ": " + what;
  if (fault.row > 0)
    return Tr("row {1}: {2}", {std::to_string(fault.row), what}, language);
  return what;
}

std::vector<std::string> SetNotes(const SetReading& reading, Language language) {
  std::vector<std::string> lines;
  if (reading.windows_1250)
    lines.push_back(Tr("read as Windows-1250 text, since it is not UTF-8", {}, language));
  for (const SetFault& warning : reading.warnings)
    lines.push_back(Tr("warning: {1}", {DescribeFault(warning, language)}, language));
  return lines;
}

std::vector<std::string> SetReport(const SetReading& reading, Language language,
                                   std::size_t shown_faults, std::size_t shown_warnings) {
  std::vector<std::string> lines;
  if (reading.windows_1250)
    lines.push_back(Tr("read as Windows-1250 text, since it is not UTF-8", {}, language));
  for (std::size_t i = 0; i < reading.faults.size() && i < shown_faults; ++i)
    lines.push_back(DescribeFault(reading.faults[i], language));
  if (reading.faults.size() > shown_faults) {
    lines.push_back(Tr("... and {1} more faults",
                       {std::to_string(reading.faults.size() - shown_faults)}, language));
  }
  for (std::size_t i = 0; i < reading.warnings.size() && i < shown_warnings; ++i)
    lines.push_back(Tr("warning: {1}", {DescribeFault(reading.warnings[i], language)}, language));
  if (reading.warnings.size() > shown_warnings) {
    lines.push_back(Tr("... and {1} more warnings",
                       {std::to_string(reading.warnings.size() - shown_warnings)}, language));
  }
  lines.push_back(Verdict(reading, language));
  return lines;
}

std::vector<std::string> FittingSetReport(
    const SetReading& reading, Language language,
    const std::function<bool(const std::vector<std::string>&)>& fits) {
  // The faults first, as many as fit, then the warnings in the room left.
  std::size_t faults = 0;
  while (faults < reading.faults.size() && fits(SetReport(reading, language, faults + 1, 0)))
    ++faults;
  std::size_t warnings = 0;
  while (warnings < reading.warnings.size() &&
         fits(SetReport(reading, language, faults, warnings + 1)))
    ++warnings;
  return SetReport(reading, language, faults, warnings);
}

std::string DisplayName(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  while (const auto bad = FindInvalidUtf8(name))
    name[*bad] = '?';
  std::string shown;
  for (const char c : name)
    shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  return shown;
}

}  // namespace tallerion
