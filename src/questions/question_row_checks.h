#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tallerion {

// The checks that a question row gets wherever it comes from: a level file of the built-in bank
// at build time, or a player's own set when it is chosen. Each side words the faults its own way.

// The form in which two texts count as the same question or option: blanks dropped, letters
// (including the accented Hungarian capitals) in lower case.
std::string ComparisonKey(std::string_view text);

// What is wrong with the text of one cell, if anything: bad UTF-8 first, since nothing else can
// be judged then; then a control character; then nothing but blanks.
struct TextFault {
  enum class Kind { InvalidUtf8, ControlCharacter, Empty };
  Kind kind;
  std::size_t offset = 0;  // InvalidUtf8: the first bad byte
  char32_t character = 0;  // ControlCharacter: which
};
std::optional<TextFault> CheckCellText(std::string_view text);

// The options A to D of a row, and which of them passed CheckCellText.
using RowOptions = std::array<std::string_view, 4>;
using UsableOptions = std::array<bool, 4>;

// The first earlier option (0 for A) that is the same as option k, if any; options that are not
// usable are passed over.
std::optional<std::size_t> EarlierEqualOption(const RowOptions& options,
                                              const UsableOptions& usable, std::size_t k);

// The correct letter "A".."D" the cell names; a lower-case letter only where that is allowed.
std::optional<char> CorrectLetter(std::string_view cell, bool lower_case_too);

// The code point as U+XXXX.
std::string CodePointName(char32_t c);

}  // namespace tallerion
