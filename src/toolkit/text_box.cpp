#include "toolkit/text_box.h"

#include "toolkit/text_line.h"
#include "toolkit/utf8_edit.h"

namespace tallerion {

TextBox::TextBox(TextBoxSpec spec)
    : Control(std::move(spec.name), ControlKind::TextBox, spec.box, spec.visible, spec.enabled),
      font_(std::move(spec.font)),
      fore_(spec.fore),
      back_(spec.back),
      alignment_(spec.alignment) {
  SetText(spec.text);
}

void TextBox::SetText(std::string_view text) {
  text_ = OneLineText(text);
  MoveCaret(text_.size());
}

void TextBox::Insert(std::string_view text) {
  const std::string clean = OneLineText(text);
  if (clean.empty())
    return;
  text_.insert(caret_, clean);
  MoveCaret(caret_ + clean.size());
}

bool TextBox::KeyDown(Key key, Modifiers modifiers, const std::function<std::string()>& clipboard) {
  switch (key) {
    case Key::Left:
      MoveCaret(PreviousCharacter(text_, caret_));
      return true;
    case Key::Right:
      MoveCaret(NextCharacter(text_, caret_));
      return true;
    case Key::Home:
      MoveCaret(0);
      return true;
    case Key::End:
      MoveCaret(text_.size());
      return true;
    case Key::Backspace: {
      const std::size_t from = PreviousCharacter(text_, caret_);
      text_.erase(from, caret_ - from);
      MoveCaret(from);
      return true;
    }
    case Key::Delete:
      text_.erase(caret_, NextCharacter(text_, caret_) - caret_);
      MoveCaret(caret_);
      return true;
    case Key::V:
      if (!modifiers.ctrl || modifiers.alt)
        return false;
      if (clipboard)
        Insert(clipboard());
      return true;
    default:
      return false;
  }
}

void TextBox::PlaceCaretAt(Point point) {
  const TextLine line(font_, text_);
  const Rect view = TextBoxViewArea(Box());
  const int start = view.left + TextStart(alignment_, line.Width(), view.width, scroll_);
  MoveCaret(line.OffsetAt(point.x - start));
}

void TextBox::MoveCaret(std::size_t caret) {
  caret_ = caret;
  const TextLine line(font_, text_);
  scroll_ = ScrollToShow(scroll_, line.CaretX(caret_), line.Width(), TextBoxViewArea(Box()).width);
  // Every change, a caret move included, is shown at once.
  Changed();
}

}  // namespace tallerion
