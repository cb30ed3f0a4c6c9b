#include "questions/question_row_checks.h"

#include "questions/utf8_text.h"

namespace tallerion {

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

std::optional<TextFault> CheckCellText(std::string_view text) {
  if (const auto offset = FindInvalidUtf8(text))
    return TextFault{.kind = TextFault::Kind::InvalidUtf8, .offset = *offset};
  if (const auto control = FindControlCharacter(text))
    return TextFault{.kind = TextFault::Kind::ControlCharacter, .character = *control};
  if (text.find_first_not_of(' ') == std::string_view::npos)
    return TextFault{.kind = TextFault::Kind::Empty};
  return std::nullopt;
}

std::optional<std::size_t> EarlierEqualOption(const RowOptions& options,
                                              const UsableOptions& usable, std::size_t k) {
  if (!usable[k])
    return std::nullopt;
  const std::string key = ComparisonKey(options[k]);
  for (std::size_t earlier = 0; earlier < k; ++earlier) {
    if (usable[earlier] && ComparisonKey(options[earlier]) == key)
      return earlier;
  }
  return std::nullopt;
}

std::optional<char> CorrectLetter(std::string_view cell, bool lower_case_too) {
  if (cell.size() != 1)
    return std::nullopt;
  char letter = cell[0];
  if (lower_case_too && letter >= 'a' && letter <= 'd')
    letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'D')
    return std::nullopt;
  return letter;
}

std::string CodePointName(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "U+0000";
  for (std::size_t i = 5; i >= 2; --i, c >>= 4)
    hex[i] = kDigits[c & 0xF];
  return hex;
}

}  // namespace tallerion
