#include "screens/name_fitting.h"

#include "toolkit/text_layout.h"

namespace tallerion::screens {

Font FitNameFont(const Font& full, int box_width, int box_height, std::string_view name) {
  Font font = full;
  const double smallest = full.points / 2;
  for (double points = full.points; points > smallest; points -= 1) {
    font.points = points;
    const WrappedExtent extent = MeasureWrapped(font, box_width, name);
    if (extent.lines <= kNameMaxLines && extent.height <= box_height)
      return font;
  }
  font.points = smallest;
  return font;
}

}  // namespace tallerion::screens
