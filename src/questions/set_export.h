#pragma once

#include <filesystem>
#include <system_error>

#include "questions/question_set.h"
#include "questions/xlsx_writer.h"

namespace tallerion {

// The characters of a typical text that the game's question and answer labels hold, as the fit
// check measures them: the lengths the exported workbook lets a teacher type.
WorkbookLimits TypicalTextLimits();

// Whether the name asks for an .xlsx workbook (by its extension, in any case); every other name
// gets CSV.
bool NamesWorkbook(const std::filesystem::path& path);

// Writes the set to a new file, as an .xlsx workbook or as CSV by the name's extension, never over
// an existing file and never leaving half a file. Returns the system's reason for a failure
// (file_exists for a name that is taken).
std::error_code ExportQuestionSet(const QuestionSet& set, const std::filesystem::path& path);

}  // namespace tallerion
