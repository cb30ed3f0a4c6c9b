#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/control.h"
#include "toolkit/input_event.h"

namespace tallerion {

struct TextBoxSpec {
  std::string name{};
  std::string text{};
  Rect box{};
  Font font{};
  Colour fore = Rgb(0, 0, 0);
  Colour back = Rgb(255, 255, 255);
  Alignment alignment = Alignment::Left;
  bool visible = true;
  bool enabled = true;
};

// A one-line text box with no length limit. Its text is always well-formed UTF-8 on one line
// (see OneLineText); the caret moves and deletes by whole characters, and a text wider than
// the box scrolls inside it to keep the caret in view. The text is shown as plain text.
class TextBox : public Control {
 public:
  explicit TextBox(TextBoxSpec spec);

  const std::string& Text() const { return text_; }
  // Replaces the text; the caret goes to its end.
  void SetText(std::string_view text);

  // The caret as a byte offset into the text, always between two characters.
  std::size_t Caret() const { return caret_; }
  // Puts text in at the caret, as typed or pasted, and moves the caret behind it.
  void Insert(std::string_view text);
  // The editing keys: Left, Right, Home, End, Backspace, Delete, and Ctrl+V, which pastes what
  // the clipboard reader gives. Returns whether the key was one of them.
  bool KeyDown(Key key, Modifiers modifiers, const std::function<std::string()>& clipboard);
  // Puts the caret at the character boundary nearest to a point of the form (a click).
  void PlaceCaretAt(Point point);

  // How far a text too wide for the box is scrolled to the left, in twips.
  int Scroll() const { return scroll_; }

  const Font& GetFont() const { return font_; }
  Colour ForeColor() const { return fore_; }
  Colour BackColor() const { return back_; }
  Alignment GetAlignment() const { return alignment_; }

 private:
  void MoveCaret(std::size_t caret);

  std::string text_;
  std::size_t caret_ = 0;
  int scroll_ = 0;
  Font font_;
  Colour fore_;
  Colour back_;
  Alignment alignment_;
};

}  // namespace tallerion
