#include <csv.h>

#include <array>
#include <string_view>

#include "questions/question_set_columns.h"
#include "questions/question_set_writer.h"

namespace tallerion {

namespace {

// A field as a spreadsheet writes it: quoted by libcsv only where it has to be.
void AppendField(std::string& out, std::string_view field) {
  if (field.find_first_of(";\"\r\n") == std::string_view::npos && !field.starts_with(' ') &&
      !field.ends_with(' ')) {
    out += field;
    return;
  }
  std::string quoted(field.size() * 2 + 2, '\0');
  quoted.resize(csv_write(quoted.data(), quoted.size(), field.data(), field.size()));
  out += quoted;
}

void AppendRow(std::string& out, const std::array<std::string_view, kColumnCount>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0)
      out += ';';
    AppendField(out, fields[i]);
  }
  out += "\r\n";
}

}  // namespace

std::string WriteQuestionSet(const QuestionSet& set) {
  std::string out = "\xEF\xBB\xBF";
  std::array<std::string_view, kColumnCount> header;
  for (std::size_t c = 0; c < kColumnCount; ++c)
    header[c] = kColumnNames[c].hungarian;
  AppendRow(out, header);
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string number = std::to_string(level);
    for (int slot = kFirstSlot; slot <= set.LastSlot(level); ++slot) {
      const QuestionSlot& q = set.Slot(level, slot);
      AppendRow(out, {number, q.question, q.options[0], q.options[1], q.options[2], q.options[3],
                      q.correct});
    }
  }
  return out;
}

}  // namespace tallerion
