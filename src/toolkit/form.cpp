#include "toolkit/form.h"

#include <algorithm>

#include "toolkit/desktop.h"

namespace tallerion {

Form::Form(std::string name, std::string title)
    : name_(std::move(name)), title_(std::move(title)) {}

void Form::Insert(std::unique_ptr<Control> control) {
  control->owner_ = this;
  if (control->Kind() == ControlKind::Command) {
    const auto first_other = std::find_if(controls_.begin(), controls_.end(), [](const auto& c) {
      return c->Kind() != ControlKind::Command;
    });
    controls_.insert(first_other, std::move(control));
  } else {
    controls_.push_back(std::move(control));
  }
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
