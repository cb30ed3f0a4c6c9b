#include "state/field_reader.h"

namespace tallerion {

std::vector<std::string> SplitLines(std::string_view contents) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const char c = contents[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(contents.substr(start, i - start));
      if (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n')
        ++i;
      start = i + 1;
    }
  }
  if (start < contents.size())
    lines.emplace_back(contents.substr(start));
  return lines;
}

StateValue ReadField(std::string_view line) {
  const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!line.empty() && is_blank(line.front()))
    line.remove_prefix(1);

  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    const auto close = line.find('"');
    return StateValue::Text(std::string(line.substr(0, close)));
  }

  std::string_view field = line.substr(0, line.find(','));
  while (!field.empty() && is_blank(field.back()))
    field.remove_suffix(1);
  if (field.empty())
    return StateValue();
  if (const auto number = ParseDecimal(field))
    return StateValue::Number(*number);
  return StateValue::Text(std::string(field));
}

}  // namespace tallerion
