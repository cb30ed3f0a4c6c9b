#pragma once

#include <string>

#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace tallerion::screens {

// A notice's panel laid out to its text: as wide as its longest line (the space's width at most),
// as tall as the lines it wraps to, centred in the space given.
struct NoticeLayout {
  std::string text;
  Rect frame;
  Rect text_box;
};

// The panel's text inset from its frame.
inline constexpr int kNoticeMargin = 240;

NoticeLayout LayOutNotice(const std::string& text, const Font& font, Rect space);

// Whether the text's panel fits the space whole.
bool NoticeFits(const std::string& text, const Font& font, Rect space);

}  // namespace tallerion::screens
