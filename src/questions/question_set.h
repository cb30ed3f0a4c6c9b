#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "questions/question_bank.h"
#include "questions/question_draw.h"

namespace tallerion {

// The most questions a set may have at one level: its slots, numbered from 10, stay below the
// draw's smallest bound, so every question of the level stays equally likely.
inline constexpr int kMaxQuestionsPerLevel =
    *std::min_element(kDrawBounds.begin(), kDrawBounds.end()) - kFirstSlot;
static_assert(kMaxQuestionsPerLevel == 57, "the README and the manual say 57 questions a level");

// One question of a set read from a file, level 1..15, already checked.
struct SetQuestion {
  int level = 0;
  std::string question;
  std::array<std::string, 4> options;
  std::string correct;  // "A", "B", "C" or "D"
};

// The questions the game draws from: the built-in bank, or a set of the player's own. Copies
// share the same texts, so a slot taken from one stays valid as long as any copy lives.
class QuestionSet {
 public:
  // The built-in bank.
  QuestionSet();
  // A checked set of the player's own: every level 1..15 has 1 to 57 questions. The name is the
  // file name the menu shows.
  QuestionSet(std::string name, std::vector<SetQuestion> questions);

  bool BuiltIn() const;
  const std::string& Name() const;
  int Count() const;
  int SlotCount(int level) const;
  // The highest slot number of the level; its slots are numbered 10..LastSlot(level).
  int LastSlot(int level) const { return kFirstSlot - 1 + SlotCount(level); }
  // Throws std::out_of_range for a level or slot outside the set.
  const QuestionSlot& Slot(int level, int slot) const;

 private:
  struct Data;
  std::shared_ptr<const Data> data_;
};

}  // namespace tallerion
