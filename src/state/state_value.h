#pragma once

#include <optional>
#include <string>

namespace tallerion {

// A value read from a state file: empty, a number or a text, compared the way the game's
// readers compare them (an empty value counts as 0 and as "").
class StateValue {
 public:
  enum class Kind { Empty, Number, Text };

  StateValue() = default;
  static StateValue Number(double value);
  static StateValue Text(std::string text);

  Kind kind() const { return kind_; }

  // The value as a number: empty gives 0, a text only if it reads as a decimal number.
  std::optional<double> AsNumber() const;
  // The value as a text: a number gives its decimal digits without blanks.
  std::string AsText() const;

  // Numeric equality; a text that is not a number never equals a number.
  bool Equals(double number) const;

  friend bool operator==(const StateValue&, const StateValue&) = default;

 private:
  Kind kind_ = Kind::Empty;
  double number_ = 0;
  std::string text_;
};

// Reads a whole field as a decimal number: optional sign, digits, optional fraction, blanks
// around it ignored. Nothing else counts as a number.
std::optional<double> ParseDecimal(std::string_view field);

}  // namespace tallerion
