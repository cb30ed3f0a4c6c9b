#include "screens/question_set_notice.h"

#include <algorithm>

#include "toolkit/text_layout.h"

namespace tallerion::screens {

namespace {

std::string Compose(const std::string& heading, const std::vector<std::string>& faults,
                    std::size_t shown, const std::string& closing) {
  std::string text = heading + "\n";
  for (std::size_t i = 0; i < shown; ++i)
    text += "\n" + faults[i];
  if (shown < faults.size())
    text += "\n… és még " + std::to_string(faults.size() - shown) + " hiba";
  return text + "\n\n" + closing;
}

// The panel for a text: as wide as its longest line (the space's width at most), as tall as the
// lines it wraps to.
Rect FrameFor(const std::string& text, const Font& font, Rect space) {
  const int widest_inner = space.width - 2 * kNoticeMargin;
  int inner = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    inner =
        std::max(inner, MeasureTextWidth(font, std::string_view(text).substr(start, end - start)));
    start = end + 1;
  }
  // A pixel's slack, so a line measured to fit exactly is not wrapped by rounding.
  inner = std::min(widest_inner, inner + 30);
  const int height = MeasureWrapped(font, inner, text).height + 2 * kNoticeMargin;
  const int width = inner + 2 * kNoticeMargin;
  return {space.left + (space.width - width) / 2, space.top + (space.height - height) / 2, width,
          height};
}

}  // namespace

NoticeLayout LayOutNotice(const std::string& heading, const std::vector<std::string>& faults,
                          const std::string& closing, const Font& font, Rect space) {
  // One more fault at a time while the panel still fits; the heading and closing always show.
  std::size_t shown = 0;
  Rect frame = FrameFor(Compose(heading, faults, 0, closing), font, space);
  while (shown < faults.size()) {
    const Rect bigger = FrameFor(Compose(heading, faults, shown + 1, closing), font, space);
    if (bigger.height > space.height)
      break;
    ++shown;
    frame = bigger;
  }
  NoticeLayout layout;
  layout.text = Compose(heading, faults, shown, closing);
  layout.frame = {frame.left, std::max(space.top, frame.top), frame.width,
                  std::min(space.height, frame.height)};
  layout.text_box = {layout.frame.left + kNoticeMargin, layout.frame.top + kNoticeMargin,
                     layout.frame.width - 2 * kNoticeMargin,
                     layout.frame.height - 2 * kNoticeMargin};
  layout.shown_faults = shown;
  return layout;
}

}  // namespace tallerion::screens
