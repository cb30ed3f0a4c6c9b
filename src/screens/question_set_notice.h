#pragma once

#include <string>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace tallerion::screens {

// The notice of a question set that cannot be played, laid out to its text: a heading, as many
// of the faults as the space allows, then how many more there are, then what happens now.
struct NoticeLayout {
  std::string text;
  Rect frame;  // the panel, centred in the space given
  Rect text_box;
  std::size_t shown_faults = 0;
};

// The panel's text inset from its frame.
inline constexpr int kNoticeMargin = 240;

// Lays the notice out in the font given, no wider and no taller than `space`; a fault that would
// not fit is counted in the closing "… és még N hiba" line instead.
NoticeLayout LayOutNotice(const std::string& heading, const std::vector<std::string>& faults,
                          const std::string& closing, const Font& font, Rect space);

}  // namespace tallerion::screens
