#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/state_value.h"

namespace tallerion {

// Splits file contents into lines; CR LF, LF and a lone CR all end a line. A file that ends
// without a line end still has its last line.
std::vector<std::string> SplitLines(std::string_view contents);

// Reads the first field of a line: blanks skipped, a quoted field runs to the next quote,
// otherwise to the first comma. Empty gives empty, a decimal number a number, else a text.
StateValue ReadField(std::string_view line);

}  // namespace tallerion
