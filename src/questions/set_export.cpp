#include "questions/set_export.h"

#include <string>

#include "questions/label_fit.h"
#include "questions/new_file.h"
#include "questions/question_set_writer.h"

namespace tallerion {

namespace {

// Everyday Hungarian, long enough to overflow either label: its letters are as wide as a set's
// texts are on average.
constexpr std::string_view kTypicalText =
    "Magyarország legnagyobb tava a Balaton, amelynek partján nyaranta sokan pihennek, "
    "fürdenek és vitorláznak; télen a jegén korcsolyázni is lehet, ha elég hideg van.";

}  // namespace

WorkbookLimits TypicalTextLimits() {
  return {.question = FittingCharacters(LabelKind::Question, kTypicalText),
          .option = FittingCharacters(LabelKind::Option, kTypicalText)};
}

bool NamesWorkbook(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return extension == ".xlsx";
}

std::error_code ExportQuestionSet(const QuestionSet& set, const std::filesystem::path& path) {
  if (NamesWorkbook(path)) {
    const auto rows = QuestionRows(set);
    const auto limits = TypicalTextLimits();
    return CreateNewFile(path, [&](const std::filesystem::path& temporary) {
      return WriteQuestionWorkbook(temporary, rows, limits)
                 ? std::make_error_code(std::errc::io_error)
                 : std::error_code();
    });
  }
  return WriteNewFile(path, WriteQuestionSet(set));
}

}  // namespace tallerion
