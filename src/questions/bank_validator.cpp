#include "questions/bank_validator.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

#include "questions/utf8_text.h"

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

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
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

// The fault of one field's text, if any: bad UTF-8 first, since nothing else can be judged then.
std::optional<std::string> FieldFault(std::string_view name, std::string_view text) {
  const std::string prefix(name);
  if (const auto offset = FindInvalidUtf8(text)) {
    return prefix + " is not valid UTF-8 (byte 0x" +
           Hex(static_cast<unsigned char>(text[*offset]), 2) + " at byte " +
           std::to_string(*offset + 1) + ")";
  }
  if (const auto control = FindControlCharacter(text)) {
    std::string message = prefix + " contains control character U+" + Hex(*control, 4);
    if (*control == U'\r') {
      message += " (CR)";
    }
    return message;
  }
  if (IsBlank(text)) {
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
  if (usable[5] && (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'D')) {
    faults.push_back("correct letter must be A, B, C or D, found \"" + std::string(letter) + "\"");
  }
  for (std::size_t j = 0; j < 4; ++j) {
    for (std::size_t k = j + 1; k < 4; ++k) {
      if (usable[j + 1] && usable[k + 1] &&
          ComparisonKey(fields[j + 1]) == ComparisonKey(fields[k + 1])) {
        faults.push_back(OptionPairFault(j, k, fields[j + 1]));
      }
    }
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

std::string ComparisonKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1])
                                          : static_cast<unsigned char>(0);
    if (byte == ' ') {
      continue;
    }
    if (byte == 0xC2 && next == 0xA0) {  // no-break space
      ++i;
      continue;
    }
    if (byte >= 'A' && byte <= 'Z') {
      key += static_cast<char>(byte + ('a' - 'A'));
      continue;
    }
    // Latin-1 capitals U+00C0..U+00DE (but not the multiplication sign) and Ő, Ű: the lower-case
    // letter is the next code point up, in the same lead byte.
    const bool latin1_capital = byte == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97;
    const bool double_acute_capital = byte == 0xC5 && (next == 0x90 || next == 0xB0);
    if (latin1_capital || double_acute_capital) {
      key += static_cast<char>(byte);
      key += static_cast<char>(latin1_capital ? next + 0x20 : next + 1);
      ++i;
      continue;
    }
    key += static_cast<char>(byte);
  }
  return key;
}

}  // namespace tallerion
