#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "questions/question_row_checks.h"

namespace tallerion {

// One question row of a level file, fields as written: question, options A to D, correct letter.
struct BankRow {
  int line = 0;
  std::string question;
  std::array<std::string, 4> options;
  std::string correct;
};

struct BankFault {
  int line = 0;  // 1-based line of the level file
  std::string message;
};

struct LevelCheck {
  std::vector<BankRow> rows;  // the rows that are well formed, in file order
  std::vector<BankFault> faults;
  bool Passed() const { return faults.empty(); }
};

inline constexpr std::string_view kLevelFileHeader = "question\tA\tB\tC\tD\tcorrect";

// Checks the text of one level file: the header, then expected_rows rows of six tab-separated
// fields. Reports every fault it finds, not only the first, so one build shows them all.
LevelCheck CheckLevelText(std::string_view text, int expected_rows);

// "level-03.tsv:12: expected 6 tab-separated fields, found 5"
std::string FormatFault(std::string_view file_name, const BankFault& fault);

}  // namespace tallerion
