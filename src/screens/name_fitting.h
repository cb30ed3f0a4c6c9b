#pragma once

#include <string_view>

#include "toolkit/font.h"

namespace tallerion::screens {

// The result screen shows a name whole where it can: on one line or two, in the font of its label
// or, for a long name, in a smaller one, but never below half its size.
inline constexpr int kNameMaxLines = 2;

// The largest font, from the label's own size down to half of it in steps of a point, that shows
// the name on at most two lines within a box of this size. A name that does not fit even at half
// size gets half size; the label then ends its second line with an ellipsis.
Font FitNameFont(const Font& full, int box_width, int box_height, std::string_view name);

}  // namespace tallerion::screens
