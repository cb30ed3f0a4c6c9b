#include "toolkit/control.h"

#include "toolkit/form.h"

namespace tallerion {

namespace {

Rect BoundsOf(Point a, Point b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.x, b.x) - left, std::max(a.y, b.y) - top};
}

}  // namespace

Control::Control(std::string name, ControlKind kind, Rect box, bool visible, bool enabled)
    : name_(std::move(name)), kind_(kind), box_(box), visible_(visible), enabled_(enabled) {}

void Control::Changed() {
  if (owner_ != nullptr)
    owner_->Invalidate();
}

void Control::Unavailable() {
  if (owner_ != nullptr)
    owner_->Keys().Forget(*this);
}

void Control::SetLeft(int left) {
  box_.left = left;
  Changed();
}
void Control::SetTop(int top) {
  box_.top = top;
  Changed();
}
void Control::SetWidth(int width) {
  box_.width = width;
  Changed();
}
void Control::SetHeight(int height) {
  box_.height = height;
  Changed();
}
void Control::SetVisible(bool visible) {
  if (visible_ == visible)
    return;
  visible_ = visible;
  if (!visible_)
    Unavailable();
  Changed();
}
void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  if (!enabled_)
    Unavailable();
  Changed();  // a disabled button looks dimmed
}

Label::Label(LabelSpec spec)
    : Control(std::move(spec.name), ControlKind::Label, spec.box, spec.visible, spec.enabled),
      caption_(std::move(spec.caption)),
      font_(std::move(spec.font)),
      fore_(spec.fore),
      back_(spec.back),
      transparent_(spec.transparent),
      alignment_(spec.alignment),
      max_lines_(spec.max_lines),
      dimmed_box_(spec.dimmed_box) {}

void Label::SetCaption(std::string caption) {
  if (caption_ == caption)
    return;
  caption_ = std::move(caption);
  Changed();
}
void Label::SetFont(Font font) {
  font_ = std::move(font);
  Changed();
}
void Label::SetForeColor(Colour colour) {
  if (fore_ == colour)
    return;
  fore_ = colour;
  Changed();
}
void Label::SetBackColor(Colour colour) {
  if (back_ == colour)
    return;
  back_ = colour;
  Changed();
}

Image::Image(ImageSpec spec)
    : Control(std::move(spec.name), ControlKind::Image, spec.box, spec.visible, spec.enabled),
      picture_(std::move(spec.picture)),
      stretch_(spec.stretch),
      backdrop_(spec.backdrop) {}

void Image::SetPicture(std::string picture) {
  picture_ = std::move(picture);
  Changed();
}

Line::Line(LineSpec spec)
    : Control(std::move(spec.name), ControlKind::Line, BoundsOf(spec.from, spec.to), spec.visible,
              true),
      from_(spec.from),
      to_(spec.to),
      colour_(spec.colour),
      width_pixels_(spec.width_pixels) {}

Shape::Shape(ShapeSpec spec)
    : Control(std::move(spec.name), ControlKind::Shape, spec.box, spec.visible, true),
      filled_(spec.filled),
      fill_(spec.fill),
      border_(spec.border),
      border_pixels_(spec.border_pixels) {}

void Shape::SetFill(Colour colour) {
  fill_ = colour;
  Changed();
}

Command::Command(CommandSpec spec)
    : Control(std::move(spec.name), ControlKind::Command, spec.box, spec.visible, spec.enabled),
      picture_(std::move(spec.picture)),
      back_(spec.back) {}

void Command::SetMaskColor(Colour colour) {
  mask_ = colour;
  Changed();
}

}  // namespace tallerion
