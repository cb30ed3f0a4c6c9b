// libFuzzer target for the question-bank loader: any text in a level file is either accepted as
// rows or reported as faults, never a crash, a hang or undefined behaviour; accepted rows hold
// well-formed fields.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "questions/bank_validator.h"
#include "questions/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallerion;
  if (size == 0)
    return 0;
  // The first byte picks how many rows the level should have.
  const int expected_rows = data[0] % 45;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const LevelCheck check = CheckLevelText(text, expected_rows);
  for (const BankFault& fault : check.faults)
    (void)FormatFault("level-01.tsv", fault);
  if (check.Passed() && static_cast<int>(check.rows.size()) != expected_rows)
    __builtin_trap();  // a level passes only with its row count
  for (const BankRow& row : check.rows) {
    if (FindInvalidUtf8(row.question) || row.correct.size() != 1)
      __builtin_trap();  // a well-formed row holds valid text and one letter
    (void)ComparisonKey(row.question);
    for (const auto& option : row.options)
      (void)CountCharacters(option);
  }
  (void)FindInvalidUtf8(text);
  return 0;
}
