#include "state/state_value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tallerion {

StateValue StateValue::Number(double value) {
  StateValue v;
  v.kind_ = Kind::Number;
  v.number_ = value;
  return v;
}

StateValue StateValue::Text(std::string text) {
  StateValue v;
  v.kind_ = Kind::Text;
  v.text_ = std::move(text);
  return v;
}

std::optional<double> StateValue::AsNumber() const {
  switch (kind_) {
    case Kind::Empty:
      return 0.0;
    case Kind::Number:
      return number_;
    case Kind::Text:
      return ParseDecimal(text_);
  }
  return std::nullopt;
}

std::string StateValue::AsText() const {
  switch (kind_) {
    case Kind::Empty:
      return {};
    case Kind::Number: {
      if (std::nearbyint(number_) == number_ && std::fabs(number_) < 1e15) {
        return std::to_string(static_cast<long long>(number_));
      }
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.15g", number_);
      return buffer;
    }
    case Kind::Text:
      return text_;
  }
  return {};
}

bool StateValue::Equals(double number) const {
  const auto mine = AsNumber();
  return mine.has_value() && *mine == number;
}

std::optional<double> ParseDecimal(std::string_view field) {
  const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!field.empty() && is_blank(field.front()))
    field.remove_prefix(1);
  while (!field.empty() && is_blank(field.back()))
    field.remove_suffix(1);
  if (field.empty())
    return std::nullopt;

  std::string_view digits = field;
  if (digits.front() == '+' || digits.front() == '-')
    digits.remove_prefix(1);
  bool seen_digit = false;
  bool seen_point = false;
  for (char c : digits) {
    if (c >= '0' && c <= '9') {
      seen_digit = true;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!seen_digit)
    return std::nullopt;

  // from_chars takes no leading '+'.
  std::string_view parse = field.front() == '+' ? field.substr(1) : field;
  double value = 0;
  const auto [end, error] = std::from_chars(parse.data(), parse.data() + parse.size(), value);
  if (error != std::errc() || end != parse.data() + parse.size())
    return std::nullopt;
  return value;
}

}  // namespace tallerion
