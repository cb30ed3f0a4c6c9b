#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "toolkit/form.h"

namespace tallerion::screens {

// The question-mark picture's full size in twips.
inline constexpr int kQuestionMarksWidth = 3600;
inline constexpr int kQuestionMarksHeight = 1500;

// The audience poll's grid: 19 rows from y 2640 up to 480, 19 columns Line100..Line118.
inline constexpr std::array<std::string_view, 19> kGridRowNames{
    "Line74", "Line75", "Line76", "Line78", "Line79", "Line80", "Line81",
    "Line82", "Line83", "Line84", "Line85", "Line86", "Line87", "Line88",
    "Line95", "Line96", "Line97", "Line98", "Line99"};
inline constexpr std::size_t kGridColumnCount = 19;

// The letter captions a game starts with, A to D; the next question sets its own.
inline constexpr std::array<std::string_view, 4> kStartLetterCaptions{
    "      A:", "       B:", "      C:", "       D:"};

// Adds every control of the game screen in front-to-back order, with its background.
void AddGameScreenLayout(Form& form);

}  // namespace tallerion::screens
