#include "toolkit/text_line.h"

#include <pango/pango.h>

#include <algorithm>

#include "toolkit/utf8_edit.h"

namespace tallerion {

namespace {

constexpr int kBorder = 2 * kTwipsPerPixel;
constexpr int kMargin = 2 * kTwipsPerPixel;

}  // namespace

TextLine::TextLine(const Font& font, std::string_view text)
    : layout_(MakeTextLayout(font, 0, Alignment::Left, text)), text_(text) {
  // A separator that would start a new paragraph is shown in the line instead.
  pango_layout_set_single_paragraph_mode(layout_.get(), TRUE);
  PangoRectangle logical{};
  pango_layout_get_extents(layout_.get(), nullptr, &logical);
  width_ = PANGO_PIXELS_CEIL(logical.x + logical.width);
  height_ = PANGO_PIXELS_CEIL(logical.height);
}

int TextLine::CaretX(std::size_t offset) const {
  PangoRectangle strong{};
  pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(std::min(offset, text_.size())),
                              &strong, nullptr);
  return PANGO_PIXELS(strong.x);
}

std::size_t TextLine::OffsetAt(int x) const {
  int index = 0;
  int trailing = 0;
  pango_layout_xy_to_index(layout_.get(), x * PANGO_SCALE, 0, &index, &trailing);
  auto offset = static_cast<std::size_t>(std::max(index, 0));
  for (int i = 0; i < trailing; ++i)
    offset = NextCharacter(text_, offset);
  return std::min(offset, text_.size());
}

Rect TextBoxViewArea(Rect box) {
  const int inset = kBorder + kMargin;
  return {box.left + inset, box.top + kBorder, std::max(0, box.width - 2 * inset),
          std::max(0, box.height - 2 * kBorder)};
}

int ScrollToShow(int scroll, int caret_x, int text_width, int view_width) {
  const int room = view_width - kCaretWidth;
  if (text_width <= room)
    return 0;
  if (caret_x - scroll > room)
    scroll = caret_x - room;
  if (caret_x < scroll)
    scroll = caret_x;
  return std::clamp(scroll, 0, text_width - room);
}

int TextStart(Alignment alignment, int text_width, int view_width, int scroll) {
  const int room = view_width - kCaretWidth;
  if (text_width > room)
    return -scroll;
  switch (alignment) {
    case Alignment::Left:
      return 0;
    case Alignment::Centre:
      return (view_width - text_width) / 2;
    case Alignment::Right:
      return room - text_width;
  }
  return 0;
}

}  // namespace tallerion
