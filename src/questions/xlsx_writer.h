#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "questions/question_set.h"

namespace tallerion {

// One row of a set as a file holds it: szint, kérdés, A, B, C, D, helyes.
using QuestionRow = std::array<std::string, 7>;

// The rows of a set, level by level.
std::vector<QuestionRow> QuestionRows(const QuestionSet& set);

// How many characters the workbook lets a teacher type into a cell before it warns: what the
// game's labels hold of a typical text.
struct WorkbookLimits {
  std::size_t question = 0;
  std::size_t option = 0;
};

// Writes the rows as an .xlsx workbook at the path (over whatever is there: the caller picks a
// new name). Every cell is a text cell, and every column is formatted as text, so that neither
// Excel nor Calc makes a date of "december 24."; szint takes 1..15, helyes A..D, the question
// and the answers at most the limits' characters; the header row stays in view. Returns why it
// failed, in libxlsxwriter's words, or nothing.
std::optional<std::string> WriteQuestionWorkbook(const std::filesystem::path& path,
                                                 const std::vector<QuestionRow>& rows,
                                                 const WorkbookLimits& limits);

}  // namespace tallerion
