#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallerion {

// One question of the bank, exactly as the game screen shows it.
struct QuestionSlot {
  std::string_view question;
  std::string_view correct;                 // "A", "B", "C" or "D"
  std::array<std::string_view, 4> options;  // A, B, C, D
};

inline constexpr int kLevelCount = 15;
inline constexpr int kFirstSlot = 10;

// Slots per level, level 1 first. The bank compiler checks the level files against this table
// and the generated data is checked against it again at compile time.
inline constexpr std::array<int, kLevelCount> kSlotCounts = {30, 29, 26, 30, 28, 32, 29, 23,
                                                             19, 23, 17, 16, 17, 14, 12};

constexpr int SlotCount(int level) {
  if (level < 1 || level > kLevelCount) {
    throw std::out_of_range("question level " + std::to_string(level) + " is not in 1..15");
  }
  return kSlotCounts[static_cast<std::size_t>(level - 1)];
}

// The highest slot number of a level; its slots are numbered kFirstSlot..LastSlot(level).
constexpr int LastSlot(int level) {
  return kFirstSlot - 1 + SlotCount(level);
}

// The slot of a level by its number, 10..LastSlot(level). Throws std::out_of_range otherwise.
const QuestionSlot& Slot(int level, int slot);

// All slots of a level in slot order: index 0 is slot 10. Throws std::out_of_range for a level
// outside 1..15.
std::span<const QuestionSlot> LevelSet(int level);

}  // namespace tallerion
