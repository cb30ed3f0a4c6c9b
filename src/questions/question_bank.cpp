#include "questions/question_bank.h"

#include <string>

#include "questions/bank_data.h"

namespace tallerion {

const QuestionSlot& Slot(int level, int slot) {
  const std::span<const QuestionSlot> set = LevelSet(level);
  if (slot < kFirstSlot || slot > LastSlot(level)) {
    throw std::out_of_range("slot " + std::to_string(slot) + " is not in 10.." +
                            std::to_string(LastSlot(level)) + " of level " + std::to_string(level));
  }
  return set[static_cast<std::size_t>(slot - kFirstSlot)];
}

std::span<const QuestionSlot> LevelSet(int level) {
  SlotCount(level);  // throws for a level outside 1..15
  return bank_data::Level(level);
}

}  // namespace tallerion
