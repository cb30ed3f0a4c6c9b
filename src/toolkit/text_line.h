#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/text_layout.h"

namespace tallerion {

// Text set on one line, never wrapped, measured in twips from the start of the text: what a
// one-line text box shows and where its caret stands.
class TextLine {
 public:
  TextLine(const Font& font, std::string_view text);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The x of the caret before the character at this byte offset (the end of the text included).
  int CaretX(std::size_t offset) const;
  // The character boundary nearest to x.
  std::size_t OffsetAt(int x) const;

  PangoLayout* Layout() const { return layout_.get(); }

 private:
  LayoutPtr layout_;
  std::string text_;
  int width_ = 0;
  int height_ = 0;
};

// The part of a text box that shows its text: inside its sunken border and a small margin.
Rect TextBoxViewArea(Rect box);
// The caret is one pixel wide; the view keeps room for it at the end of the text.
inline constexpr int kCaretWidth = kTwipsPerPixel;

// How far a line too wide for its view is scrolled to the left so the caret stays in view,
// moving as little as it can from the current scroll. A line that fits is not scrolled.
int ScrollToShow(int scroll, int caret_x, int text_width, int view_width);

// Where the text starts, from the left of its view: aligned when it fits, else scrolled.
int TextStart(Alignment alignment, int text_width, int view_width, int scroll);

}  // namespace tallerion
