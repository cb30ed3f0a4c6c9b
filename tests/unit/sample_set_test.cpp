#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "questions/bank_validator.h"
#include "questions/label_fit.h"
#include "questions/question_set.h"
#include "questions/question_set_reader.h"

namespace tallerion {
namespace {

// The sample set a teacher copies passes the checks the bank's own rows pass: a level file's
// rules, the fit of every text on the game screen, and no question the bank already asks.
TEST(SampleQuestionSet, PassesTheChecksOfTheBanksRows) {
  const std::filesystem::path file =
      std::filesystem::path(TALLERION_SOURCE_DIR) / "assets/questions/minta-kerdesek.csv";
  const SetReading reading = ReadQuestionSetFile(file);
  ASSERT_TRUE(reading.set) << reading.faults.size() << " faults";
  const QuestionSet& sample = *reading.set;
  ASSERT_EQ(sample.Count(), 15);

  const QuestionSet bank;
  std::set<std::string> bank_questions;
  for (int level = 1; level <= kLevelCount; ++level) {
    for (int slot = kFirstSlot; slot <= bank.LastSlot(level); ++slot)
      bank_questions.insert(ComparisonKey(bank.Slot(level, slot).question));
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    ASSERT_EQ(sample.SlotCount(level), 1) << "level " << level;
    const QuestionSlot& row = sample.Slot(level, kFirstSlot);
    SCOPED_TRACE(std::string(row.question));
    std::string line(row.question);
    for (const std::string_view option : row.options)
      line += "\t" + std::string(option);
    line += "\t" + std::string(row.correct);
    const LevelCheck check = CheckLevelText(std::string(kLevelFileHeader) + "\n" + line + "\n", 1);
    for (const BankFault& fault : check.faults)
      ADD_FAILURE() << FormatFault("minta-kerdesek.csv", fault);
    EXPECT_TRUE(FitsLabel(LabelKind::Question, row.question));
    for (const std::string_view option : row.options)
      EXPECT_TRUE(FitsLabel(LabelKind::Option, option)) << option;
    EXPECT_FALSE(bank_questions.contains(ComparisonKey(row.question)));
  }
}

}  // namespace
}  // namespace tallerion
