#include "questions/label_fit.h"

#include "questions/utf8_text.h"
#include "toolkit/text_layout.h"

namespace tallerion {

namespace {}  // namespace

Font LabelFont(LabelKind kind) {
  return kind == LabelKind::Question ? Font{.face = "Times New Roman", .points = 12, .bold = true}
                                     : Font{.face = "MS Sans Serif", .points = 9.75, .bold = true};
}

bool FitsLabel(LabelKind kind, std::string_view text) {
  if (kind == LabelKind::Question)
    return CountWrappedLines(LabelFont(kind), kQuestionLabelWidth, text) <= kQuestionLabelLines;
  return MeasureTextWidth(LabelFont(kind), text) <= kOptionLabelWidth;
}

std::size_t FittingCharacters(LabelKind kind, std::string_view text) {
  const std::size_t total = CountCharacters(text);
  if (FitsLabel(kind, text))
    return total;
  // The longest start that fits, found by halving: a longer start never fits better.
  std::size_t fits = 0;
  std::size_t too_long = total;
  while (too_long - fits > 1) {
    const std::size_t middle = fits + (too_long - fits) / 2;
    if (FitsLabel(kind, text.substr(0, PrefixBytes(text, middle))))
      fits = middle;
    else
      too_long = middle;
  }
  return fits;
}

}  // namespace tallerion
