#pragma once

#include <cstddef>
#include <string_view>

#include "toolkit/font.h"

namespace tallerion {

// Where a text of a question is shown on the game screen, and how much that label holds: the
// question may wrap onto a second line of the question label, an option must stay on one line of
// its text label. Measured with the game's own text layout.
enum class LabelKind { Question, Option };

inline constexpr int kQuestionLabelWidth = 7455;
inline constexpr int kQuestionLabelLines = 2;
// The option labels of A and C are 2655 wide, those of B and D 2535. Every option is held to the
// narrower: one limit for all four, so a text that fits stays fitting when a teacher moves it to
// another letter, and a report gives one number for every answer.
inline constexpr int kOptionLabelWidth = 2535;
Font LabelFont(LabelKind kind);

// Whether the whole text fits its label.
bool FitsLabel(LabelKind kind, std::string_view text);

// How many characters from the start of valid UTF-8 text fit the label: all of them when the
// whole text fits.
std::size_t FittingCharacters(LabelKind kind, std::string_view text);

}  // namespace tallerion
