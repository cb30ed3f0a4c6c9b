#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "questions/bank_validator.h"
#include "questions/label_fit.h"
#include "questions/question_bank.h"
#include "questions/utf8_text.h"

namespace tallerion {
namespace {

std::string FileName(int level) {
  return std::string(level < 10 ? "level-0" : "level-") + std::to_string(level) + ".tsv";
}

// Where a slot is written: the first row of a level file (line 2) is slot 10.
std::string Where(int level, int slot) {
  return FileName(level) + ":" + std::to_string(slot - kFirstSlot + 2) + " (slot " +
         std::to_string(slot) + ")";
}

TEST(QuestionBank, LevelsHaveTheirSlotsNumberedFromTen) {
  const std::array<int, kLevelCount> last_slots = {39, 38, 35, 39, 37, 41, 38, 32,
                                                   28, 32, 26, 25, 26, 23, 21};
  int total = 0;
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_EQ(LastSlot(level), last_slots[static_cast<std::size_t>(level - 1)]) << level;
    const auto set = LevelSet(level);
    ASSERT_EQ(static_cast<int>(set.size()), LastSlot(level) - 9) << level;
    for (int slot = kFirstSlot; slot <= LastSlot(level); ++slot) {
      EXPECT_EQ(&Slot(level, slot), &set[static_cast<std::size_t>(slot - kFirstSlot)]);
    }
    total += static_cast<int>(set.size());
  }
  EXPECT_EQ(total, 345);
}

TEST(QuestionBank, RejectsLevelsAndSlotsOutOfRange) {
  const std::array<std::pair<int, int>, 6> bad = {
      {{0, 10}, {16, 10}, {1, 9}, {1, 40}, {15, 22}, {-1, -1}}};
  for (const auto& [level, slot] : bad) {
    EXPECT_THROW(Slot(level, slot), std::out_of_range) << level << ", " << slot;
  }
  EXPECT_THROW(LevelSet(0), std::out_of_range);
  EXPECT_THROW(LevelSet(16), std::out_of_range);
  EXPECT_THROW(LastSlot(16), std::out_of_range);
}

class LevelTest : public testing::TestWithParam<int> {};

// The compiled texts are byte for byte those of the level files, in slot order.
TEST_P(LevelTest, CompiledSlotsMatchTheLevelFile) {
  const int level = GetParam();
  std::ifstream in(std::string(TALLERION_SOURCE_DIR) + "/src/questions/bank/" + FileName(level),
                   std::ios::binary);
  ASSERT_TRUE(in) << FileName(level);
  std::ostringstream text;
  text << in.rdbuf();
  const LevelCheck check = CheckLevelText(text.str(), SlotCount(level));
  ASSERT_TRUE(check.Passed()) << FormatFault(FileName(level), check.faults.front());
  const auto set = LevelSet(level);
  ASSERT_EQ(check.rows.size(), set.size());
  for (std::size_t i = 0; i < set.size(); ++i) {
    const BankRow& row = check.rows[i];
    const QuestionSlot& slot = set[i];
    const std::string where = Where(level, kFirstSlot + static_cast<int>(i));
    EXPECT_EQ(slot.question, row.question) << where;
    EXPECT_EQ(slot.correct, row.correct) << where;
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(slot.options[k], row.options[k]) << where;
    }
  }
}

TEST_P(LevelTest, SlotsAreCompleteAndDistinct) {
  const int level = GetParam();
  std::map<std::string, int> questions;  // comparison key -> slot
  for (int n = kFirstSlot; n <= LastSlot(level); ++n) {
    const QuestionSlot& slot = Slot(level, n);
    const std::string where = Where(level, n);
    EXPECT_FALSE(slot.question.empty()) << where;
    EXPECT_TRUE(slot.correct == "A" || slot.correct == "B" || slot.correct == "C" ||
                slot.correct == "D")
        << where << ": \"" << slot.correct << '"';
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_FALSE(slot.options[j].empty()) << where;
      for (std::size_t k = j + 1; k < 4; ++k) {
        EXPECT_NE(ComparisonKey(slot.options[j]), ComparisonKey(slot.options[k]))
            << where << ": options " << char('A' + j) << " and " << char('A' + k);
      }
    }
    const auto [first, inserted] = questions.try_emplace(ComparisonKey(slot.question), n);
    EXPECT_TRUE(inserted) << where << " repeats slot " << first->second << ": " << slot.question;
  }
}

TEST_P(LevelTest, TextLengthsInCharacters) {
  const int level = GetParam();
  for (int n = kFirstSlot; n <= LastSlot(level); ++n) {
    const QuestionSlot& slot = Slot(level, n);
    const std::size_t question = CountCharacters(slot.question);
    EXPECT_TRUE(question >= 12 && question <= 120)
        << Where(level, n) << ": question has " << question << " characters: " << slot.question;
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t option = CountCharacters(slot.options[k]);
      EXPECT_TRUE(option >= 1 && option <= 25)
          << Where(level, n) << ": option " << char('A' + k) << " has " << option
          << " characters: " << slot.options[k];
    }
  }
}

// No letter may be the right answer to fewer than 15 % or more than 35 % of a level's questions.
TEST_P(LevelTest, CorrectLettersAreSpread) {
  const int level = GetParam();
  const auto set = LevelSet(level);
  std::map<std::string_view, int> count;
  for (const QuestionSlot& slot : set) {
    ++count[slot.correct];
  }
  const int rows = static_cast<int>(set.size());
  for (const std::string_view letter : {"A", "B", "C", "D"}) {
    const int n = count[letter];
    EXPECT_TRUE(n * 100 >= 15 * rows && n * 100 <= 35 * rows)
        << FileName(level) << ": " << letter << " is right in " << n << " of " << rows << " rows";
  }
}

// Measured with the game's own layout, as a player's set is: a question may wrap onto the second
// line of the question label, an option must stay on one line of its text label.
TEST_P(LevelTest, TextsFitTheirLabels) {
  const int level = GetParam();
  for (int n = kFirstSlot; n <= LastSlot(level); ++n) {
    const QuestionSlot& slot = Slot(level, n);
    EXPECT_TRUE(FitsLabel(LabelKind::Question, slot.question))
        << Where(level, n) << ": question does not fit: " << slot.question;
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_TRUE(FitsLabel(LabelKind::Option, slot.options[k]))
          << Where(level, n) << ": option " << char('A' + k)
          << " does not fit: " << slot.options[k];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelTest, testing::Range(1, kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(level.param);
                         });

}  // namespace
}  // namespace tallerion
