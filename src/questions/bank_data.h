#pragma once

#include <span>

#include "questions/question_bank.h"

// The question texts, generated at build time from bank/level-NN.tsv by bank_compiler.
namespace tallerion::bank_data {

// The slots of a level, 1..15, in slot order; throws std::out_of_range for any other level.
std::span<const QuestionSlot> Level(int level);

}  // namespace tallerion::bank_data
