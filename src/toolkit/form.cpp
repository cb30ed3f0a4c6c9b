#include "toolkit/form.h"

#include <algorithm>

#include "toolkit/desktop.h"

namespace tallerion {

Form::Form(std::string name, std::string title) : name_(std::move(name)), title_(std::move(title)) {
  keys_.outlineChanged = [this] { Invalidate(); };
}

namespace {

// Buttons and text boxes are windows of their own, above whatever is drawn on the form.
bool IsWindowed(ControlKind kind) {
  return kind == ControlKind::Command || kind == ControlKind::TextBox;
}

}  // namespace

void Form::Insert(std::unique_ptr<Control> control) {
  control->owner_ = this;
  if (IsWindowed(control->Kind())) {
    const auto first_other = std::find_if(controls_.begin(), controls_.end(),
                                          [](const auto& c) { return !IsWindowed(c->Kind()); });
    controls_.insert(first_other, std::move(control));
  } else {
    controls_.push_back(std::move(control));
  }
  Invalidate();
}

void Form::Raise(Control& control) {
  const auto at = std::find_if(controls_.begin(), controls_.end(),
                               [&control](const auto& c) { return c.get() == &control; });
  if (at == controls_.end() || IsWindowed(control.Kind()))
    return;
  std::unique_ptr<Control> owned = std::move(*at);
  controls_.erase(at);
  const auto first_other = std::find_if(controls_.begin(), controls_.end(),
                                        [](const auto& c) { return !IsWindowed(c->Kind()); });
  controls_.insert(first_other, std::move(owned));
  Invalidate();
}

Control* Form::Find(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name)
      return control.get();
  }
  return nullptr;
}

Control* Form::HitTest(Point point) const {
  for (const auto& control : controls_) {
    if (control->Visible() && control->TakesMouse() && control->Box().Contains(point)) {
      return control.get();
    }
  }
  return nullptr;
}

TextBox* Form::FocusedTextBox() const {
  const auto takes_keys = [](const Control* c) {
    return c != nullptr && c->Kind() == ControlKind::TextBox && c->Visible() && c->Enabled();
  };
  if (takes_keys(focus_))
    return focus_;
  for (const auto& control : controls_) {
    if (takes_keys(control.get()))
      return static_cast<TextBox*>(control.get());
  }
  return nullptr;
}

void Form::Focus(TextBox& box) {
  if (focus_ == &box)
    return;
  focus_ = &box;
  Invalidate();
}

void Form::SetBackColor(Colour colour) {
  back_ = colour;
  Invalidate();
}

void Form::SetPicture(std::string picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void Form::AddBackgroundPanel(PaintedRect panel) {
  panels_.push_back(panel);
  Invalidate();
}

void Form::AddPaintedRect(PaintedRect rect) {
  painted_.push_back(rect);
  Invalidate();
}

void Form::ClearPaintedRects() {
  if (painted_.empty())
    return;
  painted_.clear();
  Invalidate();
}

void Form::Show() {
  if (onShow)
    onShow();
  if (desktop_ != nullptr) {
    desktop_->Show(*this);
  } else {
    visible_ = true;
  }
}

void Form::Hide() {
  keys_.Reset();
  if (desktop_ != nullptr) {
    desktop_->Hide(*this);
  } else {
    visible_ = false;
  }
}

void Form::Invalidate() {
  if (desktop_ != nullptr && visible_)
    desktop_->Invalidate();
}

}  // namespace tallerion
