#pragma once

#include <string>

#include "questions/question_set.h"

namespace tallerion {

// The set as a CSV file in the form the reader takes: UTF-8 with a byte-order mark, semicolons,
// CR LF line ends and the Hungarian column names, as the spreadsheets of a Hungarian desktop
// read it.
std::string WriteQuestionSet(const QuestionSet& set);

}  // namespace tallerion
