#include "questions/question_set.h"

#include <stdexcept>

namespace tallerion {

struct QuestionSet::Data {
  std::string name;
  std::vector<SetQuestion> owned;  // empty for the built-in bank; never changed once built
  std::array<std::vector<QuestionSlot>, kLevelCount> levels;
  int count = 0;
};

namespace {

std::size_t LevelIndex(int level) {
  if (level < 1 || level > kLevelCount)
    throw std::out_of_range("question level " + std::to_string(level) + " is not in 1.." +
                            std::to_string(kLevelCount));
  return static_cast<std::size_t>(level - 1);
}

}  // namespace

QuestionSet::QuestionSet() {
  auto data = std::make_shared<Data>();
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto set = LevelSet(level);
    data->levels[LevelIndex(level)].assign(set.begin(), set.end());
    data->count += static_cast<int>(set.size());
  }
  data_ = std::move(data);
}

QuestionSet::QuestionSet(std::string name, std::vector<SetQuestion> questions) {
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->owned = std::move(questions);
  for (const SetQuestion& q : data->owned) {
    data->levels[LevelIndex(q.level)].push_back(
        QuestionSlot{.question = q.question,
                     .correct = q.correct,
                     .options = {q.options[0], q.options[1], q.options[2], q.options[3]}});
  }
  for (const auto& level : data->levels) {
    if (level.empty() || level.size() > kMaxQuestionsPerLevel)
      throw std::invalid_argument("a question set needs 1 to " +
                                  std::to_string(kMaxQuestionsPerLevel) +
                                  " questions at every level");
  }
  data->count = static_cast<int>(data->owned.size());
  data_ = std::move(data);
}

bool QuestionSet::BuiltIn() const {
  return data_->owned.empty();
}

const std::string& QuestionSet::Name() const {
  return data_->name;
}

int QuestionSet::Count() const {
  return data_->count;
}

int QuestionSet::SlotCount(int level) const {
  return static_cast<int>(data_->levels[LevelIndex(level)].size());
}

const QuestionSlot& QuestionSet::Slot(int level, int slot) const {
  const auto& slots = data_->levels[LevelIndex(level)];
  if (slot < kFirstSlot || slot > LastSlot(level)) {
    throw std::out_of_range("slot " + std::to_string(slot) + " is not in 10.." +
                            std::to_string(LastSlot(level)) + " of level " + std::to_string(level));
  }
  return slots[static_cast<std::size_t>(slot - kFirstSlot)];
}

}  // namespace tallerion
