// libFuzzer target for the question-set reader: any bytes a player's file may hold are either
// read as a whole set or refused with faults, never a crash, a hang or undefined behaviour; a set
// is returned only without faults, and it has every level with 1 to 57 questions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/question_set_report.h"
#include "questions/question_set_reader.h"
#include "questions/question_set_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallerion;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SetReading reading = ReadQuestionSet(bytes, "fuzz.csv");
  if (reading.set.has_value() == !reading.faults.empty())
    __builtin_trap();  // a set comes exactly when there is no fault
  for (const std::string& line : SetReport(reading, Language::Hungarian))
    (void)line;
  if (reading.set) {
    for (int level = 1; level <= kLevelCount; ++level) {
      const int count = reading.set->SlotCount(level);
      if (count < 1 || count > kMaxQuestionsPerLevel)
        __builtin_trap();
      (void)reading.set->Slot(level, reading.set->LastSlot(level)).correct.at(0);
    }
    (void)WriteQuestionSet(*reading.set);
  }
  return 0;
}
