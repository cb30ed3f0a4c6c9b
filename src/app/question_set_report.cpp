#include "app/question_set_report.h"

#include "questions/utf8_text.h"

namespace tallerion {

namespace {

using Kind = SetFault::Kind;

std::string Value(const SetFault& fault, std::size_t index) {
  return index < fault.values.size() ? fault.values[index] : std::string();
}

std::string What(const SetFault& fault, Language language) {
  const std::string v1 = Value(fault, 0);
  const std::string v2 = Value(fault, 1);
  switch (fault.kind) {
    case Kind::NoFile:
      return Tr("there is no such file", {}, language);
    case Kind::NotAFile:
      return Tr("this is not a file but a folder or a device", {}, language);
    case Kind::Unreadable:
      return Tr("the file cannot be read: {1}", {v1}, language);
    case Kind::TooLarge:
      return Tr("the file is {1} bytes, but a question set may be at most 1 MiB (1048576 bytes)",
                {v1}, language);
    case Kind::Utf16:
      return Tr("the file is saved as UTF-16 (Unicode text); save it as CSV (UTF-8) instead", {},
                language);
    case Kind::Empty:
      return Tr("the file is empty", {}, language);
    case Kind::NoQuestions:
      return Tr("the file has a header row but no questions", {}, language);
    case Kind::UnreadableText:
      return Tr("this line is neither UTF-8 nor Windows-1250 text", {}, language);
    case Kind::Quotes:
      return Tr("a quotation mark is out of place, or a quoted cell is never closed", {}, language);
    case Kind::UnknownColumn:
      return Tr(
          "unknown column name; the columns are szint, kérdés, A, B, C, D and helyes (or level, "
          "question, correct)",
          {}, language);
    case Kind::RepeatedColumn:
      return Tr("the header names this column twice", {}, language);
    case Kind::MissingColumn:
      return v2.empty() ? Tr("the header has no column \"{1}\"", {v1}, language)
                        : Tr("the header has no column \"{1}\" (or \"{2}\")", {v1, v2}, language);
    case Kind::FieldCount:
      return Tr("{1} fields, but the header has {2}", {v1, v2}, language);
    case Kind::BadLevel:
      return Tr("the level is \"{1}\" but can only be a whole number from 1 to 15", {v1}, language);
    case Kind::LevelFull:
      return Tr("level {1} has more than 57 questions", {v1}, language);
    case Kind::LevelEmpty:
      return Tr("level {1} has no question", {v1}, language);
    case Kind::BadLetter:
      return Tr("the correct letter is \"{1}\" but can only be A, B, C or D", {v1}, language);
    case Kind::EmptyCell:
      return Tr("the cell is empty", {}, language);
    case Kind::EqualOptions:
      return Tr("the same answer as in column {1}", {v1}, language);
    case Kind::TooLong:
      return Tr("{1} characters, and at most {2} fit its label", {v1, v2}, language);
    case Kind::ControlCharacter:
      return Tr("contains a control character ({1})", {v1}, language);
  }
  return {};
}

}  // namespace

std::string DescribeFault(const SetFault& fault, Language language) {
  const std::string what = What(fault, language);
  const std::string line = std::to_string(fault.line);
  if (fault.line > 0 && !fault.column.empty())
    return Tr("line {1}, column \"{2}\": {3}", {line, fault.column, what}, language);
  if (fault.line > 0)
    return Tr("line {1}: {2}", {line, what}, language);
  return what;
}

std::vector<std::string> SetReport(const SetReading& reading, Language language,
                                   std::size_t shown) {
  std::vector<std::string> lines;
  if (reading.windows_1250)
    lines.push_back(Tr("read as Windows-1250 text, since it is not UTF-8", {}, language));
  for (std::size_t i = 0; i < reading.faults.size() && i < shown; ++i)
    lines.push_back(DescribeFault(reading.faults[i], language));
  if (reading.faults.size() > shown) {
    lines.push_back(
        Tr("... and {1} more faults", {std::to_string(reading.faults.size() - shown)}, language));
  }
  if (reading.set) {
    lines.push_back(Tr("{1} questions, every level has some: the set can be played",
                       {std::to_string(reading.set->Count())}, language));
  } else {
    lines.push_back(Tr("the set cannot be played; faults found: {1}",
                       {std::to_string(reading.faults.size())}, language));
  }
  return lines;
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
