#include "questions/bank_validator.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

#include "questions/question_row_checks.h"

namespace tallerion {

namespace {

constexpr std::size_t kFieldCount = 6;
constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "question", "option A", "option B", "option C", "option D", "correct letter"};

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The lines of the file; a final line end does not open another line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  if (text.back() == '\n') {
    text.remove_suffix(1);
  }
  return Split(text, '\n');
}

std::string Hex(unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    value >>= 4;
  }
  return out;
}

std::string HeaderFault(std::string_view header) {
  std::string message = "wrong header, expected \"question<TAB>A<TAB>B<TAB>C<TAB>D<TAB>correct\"";
  if (header.starts_with("\xEF\xBB\xBF")) {
    message += " (the file starts with a byte-order mark)";
  } else if (header.ends_with('\r')) {
    message += " (the line ends in CR; save the file with LF line ends)";
  }
  return message;
}

// The fault of one field's text, if any, in the words of the build's report.
std::optional<std::string> FieldFault(std::string_view name, std::string_view text) {
  const auto fault = CheckCellText(text);
  if (!fault)
    return std::nullopt;
  const std::string prefix(name);
  switch (fault->kind) {
    case TextFault::Kind::InvalidUtf8:
      return prefix + " is not valid UTF-8 (byte 0x" +
             Hex(static_cast<unsigned char>(text[fault->offset]), 2) + " at byte " +
             std::to_string(fault->offset + 1) + ")";
    case TextFault::Kind::ControlCharacter:
      return prefix + " contains control character " + CodePointName(fault->character) +
             (fault->character == U'\r' ? " (CR)" : "");
    case TextFault::Kind::Empty:
      return prefix + " is empty";
  }
  return std::nullopt;
}

std::string OptionPairFault(std::size_t j, std::size_t k, std::string_view text) {
  const auto letter = [](std::size_t index) { return std::string(1, "ABCD"[index]); };
  return "options " + letter(j) + " and " + letter(k) + " are the same: \"" + std::string(text) +
         "\"";
}

// The faults of a row of six fields. question_lines maps the questions met so far to their line.
std::vector<std::string> RowFaults(const std::vector<std::string_view>& fields, int line,
                                   std::map<std::string, int>& question_lines) {
  std::vector<std::string> faults;
  std::array<bool, kFieldCount> usable{};
  for (std::size_t k = 0; k < kFieldCount; ++k) {
    auto fault = FieldFault(kFieldNames[k], fields[k]);
    usable[k] = !fault;
    if (fault) {
      faults.push_back(std::move(*fault));
    }
  }
  const std::string_view letter = fields[5];
  if (usable[5] && !CorrectLetter(letter, false)) {
    faults.push_back("correct letter must be A, B, C or D, found \"" + std::string(letter) + "\"");
  }
  const RowOptions options{fields[1], fields[2], fields[3], fields[4]};
  const UsableOptions usable_options{usable[1], usable[2], usable[3], usable[4]};
  for (std::size_t k = 1; k < 4; ++k) {
    if (const auto earlier = EarlierEqualOption(options, usable_options, k))
      faults.push_back(OptionPairFault(*earlier, k, options[k]));
  }
  if (usable[0]) {
    const auto [first, inserted] = question_lines.try_emplace(ComparisonKey(fields[0]), line);
    if (!inserted) {
      faults.push_back("question repeats line " + std::to_string(first->second));
    }
  }
  return faults;
}

}  // namespace

LevelCheck CheckLevelText(std::string_view text, int expected_rows) {
  LevelCheck check;
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.empty() || lines.front() != kLevelFileHeader) {
    check.faults.push_back({1, HeaderFault(lines.empty() ? std::string_view{} : lines.front())});
  }

  std::map<std::string, int> question_lines;
  int row_count = 0;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const int line = static_cast<int>(index) + 1;
    if (lines[index].empty()) {
      check.faults.push_back({line, "empty line"});
      continue;
    }
    ++row_count;
    std::vector<std::string> faults;
    if (row_count == expected_rows + 1) {
      faults.push_back("row " + std::to_string(row_count) + " is more than the " +
                       std::to_string(expected_rows) + " slots of the level");
    }
    const std::vector<std::string_view> fields = Split(lines[index], '\t');
    if (fields.size() != kFieldCount) {
      faults.push_back("expected 6 tab-separated fields, found " + std::to_string(fields.size()));
    } else {
      std::ranges::move(RowFaults(fields, line, question_lines), std::back_inserter(faults));
    }
    for (std::string& message : faults) {
      check.faults.push_back({line, std::move(message)});
    }
    if (faults.empty()) {
      check.rows.push_back(BankRow{.line = line,
                                   .question = std::string(fields[0]),
                                   .options = {std::string(fields[1]), std::string(fields[2]),
                                               std::string(fields[3]), std::string(fields[4])},
                                   .correct = std::string(fields[5])});
    }
  }
  if (row_count < expected_rows) {
    check.faults.push_back({static_cast<int>(std::max<std::size_t>(lines.size(), 1)),
                            "level has " + std::to_string(expected_rows) + " slots, found only " +
                                std::to_string(row_count)});
  }
  return check;
}

std::string FormatFault(std::string_view file_name, const BankFault& fault) {
  return std::string(file_name) + ":" + std::to_string(fault.line) + ": " + fault.message;
}

}  // namespace tallerion
