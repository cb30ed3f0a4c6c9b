#pragma once

#include <string_view>

namespace tallerion {

// Texts that a spreadsheet, not a person, put in a cell.

// An error value as Excel or LibreOffice shows it, in English or Hungarian ("#REF!", "#HIV!",
// "#N/A", "Err:502", ...): a formula that failed, saved as text.
bool IsSpreadsheetErrorValue(std::string_view cell);

// A date as a spreadsheet writes one it made out of the text typed: "2026-12-24", "12/24/26" or
// "2026. 12. 24.". Only a look: the text may be meant so.
bool LooksLikeSpreadsheetDate(std::string_view cell);

}  // namespace tallerion
