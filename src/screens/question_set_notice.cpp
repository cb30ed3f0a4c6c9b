#include "screens/question_set_notice.h"

#include <algorithm>
#include <string_view>

#include "toolkit/text_layout.h"

namespace tallerion::screens {

namespace {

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

NoticeLayout LayOutNotice(const std::string& text, const Font& font, Rect space) {
  const Rect frame = FrameFor(text, font, space);
  NoticeLayout layout;
  layout.text = text;
  layout.frame = {frame.left, std::max(space.top, frame.top), frame.width,
                  std::min(space.height, frame.height)};
  layout.text_box = {layout.frame.left + kNoticeMargin, layout.frame.top + kNoticeMargin,
                     layout.frame.width - 2 * kNoticeMargin,
                     layout.frame.height - 2 * kNoticeMargin};
  return layout;
}

bool NoticeFits(const std::string& text, const Font& font, Rect space) {
  return FrameFor(text, font, space).height <= space.height;
}

}  // namespace tallerion::screens
