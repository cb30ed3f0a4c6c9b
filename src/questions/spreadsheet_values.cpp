#include "questions/spreadsheet_values.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tallerion {

namespace {

// Excel's and LibreOffice's error values, English and Hungarian.
constexpr std::array<std::string_view, 14> kErrorValues{
    "#REF!",       "#HIV!", "#NAME?",    "#NÉV?", "#VALUE!", "#ÉRTÉK!", "#DIV/0!",
    "#ZÉRÓOSZTÓ!", "#N/A",  "#HIÁNYZIK", "#NUM!", "#SZÁM!",  "#NULL!",  "#NULLA!"};

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number that the text is, if it is nothing but 1 to 4 digits.
std::optional<int> Number(std::string_view text) {
  if (!AllDigits(text) || text.size() > 4)
    return std::nullopt;
  int value = 0;
  for (const char c : text)
    value = value * 10 + (c - '0');
  return value;
}

bool IsMonthAndDay(std::optional<int> month, std::optional<int> day) {
  return month && day && *month >= 1 && *month <= 12 && *day >= 1 && *day <= 31;
}

// Splits "a<sep>b<sep>c" into exactly three parts.
std::optional<std::array<std::string_view, 3>> ThreeParts(std::string_view text,
                                                          std::string_view separator) {
  std::array<std::string_view, 3> parts;
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
      return std::nullopt;
    parts[i] = text.substr(0, at);
    text.remove_prefix(at + separator.size());
  }
  parts[2] = text;
  return parts;
}

}  // namespace

bool IsSpreadsheetErrorValue(std::string_view cell) {
  if (std::find(kErrorValues.begin(), kErrorValues.end(), cell) != kErrorValues.end())
    return true;
  // LibreOffice's numbered errors, such as Err:502.
  return cell.starts_with("Err:") && cell.size() == 7 && AllDigits(cell.substr(4));
}

bool LooksLikeSpreadsheetDate(std::string_view cell) {
  // ISO, as LibreOffice writes dates in a Hungarian desktop: 2026-12-24.
  if (const auto iso = ThreeParts(cell, "-")) {
    const auto& [year, month, day] = *iso;
    return year.size() == 4 && month.size() == 2 && day.size() == 2 && Number(year) &&
           IsMonthAndDay(Number(month), Number(day));
  }
  // Month first or day first, with a two- or four-digit year: 12/24/26, 24/12/2026.
  if (const auto slashes = ThreeParts(cell, "/")) {
    const auto& [first, second, year] = *slashes;
    const bool year_form = (year.size() == 2 || year.size() == 4) && Number(year);
    const bool short_parts = first.size() <= 2 && second.size() <= 2;
    return year_form && short_parts &&
           (IsMonthAndDay(Number(first), Number(second)) ||
            IsMonthAndDay(Number(second), Number(first)));
  }
  // Hungarian, as Excel writes dates in a Hungarian desktop: 2026. 12. 24.
  if (cell.ends_with('.')) {
    if (const auto dotted = ThreeParts(cell.substr(0, cell.size() - 1), ". ")) {
      const auto& [year, month, day] = *dotted;
      return year.size() == 4 && Number(year) && month.size() == 2 && day.size() == 2 &&
             IsMonthAndDay(Number(month), Number(day));
    }
  }
  return false;
}

}  // namespace tallerion
