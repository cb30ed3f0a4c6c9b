#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "questions/bank_validator.h"

namespace tallerion {

// A C++ string literal with the same bytes as text. Every byte outside printable ASCII becomes a
// three-digit octal escape, which, unlike a hex escape, cannot swallow the character after it.
std::string CppStringLiteral(std::string_view text);

// Writes the C++ source that defines bank_data::Level (see bank_data.h) from the checked rows of
// all levels, level 1 first.
void WriteBankSource(std::ostream& out, const std::vector<std::vector<BankRow>>& levels);

}  // namespace tallerion
