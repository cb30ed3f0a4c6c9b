#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "questions/question_set_checks.h"
#include "questions/question_set_fault.h"

namespace tallerion {

// Reads and checks a whole question set from the bytes of a spreadsheet's CSV or TSV file: the
// grid of ReadCsvGrid, checked by CheckQuestionSet. Every fault is reported with its cell; a set
// is returned only if there is none.
SetReading ReadQuestionSet(std::string_view bytes, std::string name);

// The same from a file, read once; the name of the set is the file's name.
SetReading ReadQuestionSetFile(const std::filesystem::path& path);

}  // namespace tallerion
