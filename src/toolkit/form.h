#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/form_keys.h"
#include "toolkit/module_matrix.h"
#include "toolkit/text_box.h"

namespace tallerion {

class Desktop;

// A colour painted straight onto a form's surface, beneath every control.
struct PaintedRect {
  RectF box;
  Colour colour;
  friend bool operator==(const PaintedRect&, const PaintedRect&) = default;
};

// A full-screen form: a background, its controls in front-to-back order and its own events.
// Forms are made visible and brought to the front only through the desktop they belong to.
class Form {
 public:
  Form(std::string name, std::string title);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Title() const { return title_; }

  // Adds a control behind the ones added before it; buttons and text boxes always go in front
  // of the rest.
  Label& Add(LabelSpec spec) { return Make<Label>(std::move(spec)); }
  Image& Add(ImageSpec spec) { return Make<Image>(std::move(spec)); }
  Line& Add(LineSpec spec) { return Make<Line>(std::move(spec)); }
  Shape& Add(ShapeSpec spec) { return Make<Shape>(std::move(spec)); }
  Command& Add(CommandSpec spec) { return Make<Command>(std::move(spec)); }
  TextBox& Add(TextBoxSpec spec) { return Make<TextBox>(std::move(spec)); }
  Matrix& Add(MatrixSpec spec) { return Make<Matrix>(std::move(spec)); }

  // Brings a control in front of every other one but the buttons and text boxes, for one
  // added to a form after its layout that must show above it.
  void Raise(Control& control);

  // Front to back.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  Control* Find(std::string_view name) const;
  // A control of a known kind by its name; a missing one is a fault of the layout and throws.
  template <class T>
  T& Get(std::string_view name) const {
    T* control = dynamic_cast<T*>(Find(name));
    if (control == nullptr)
      throw std::logic_error("form " + name_ + " has no control " + std::string(name));
    return *control;
  }

  // The frontmost visible control under the point that takes the mouse, if any.
  Control* HitTest(Point point) const;

  Colour BackColor() const { return back_; }
  void SetBackColor(Colour colour);
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture);

  // Filled panels that make up the form's own background, painted over its picture.
  const std::vector<PaintedRect>& BackgroundPanels() const { return panels_; }
  void AddBackgroundPanel(PaintedRect panel);

  // The text box that gets the keyboard: the one last clicked, or else the frontmost, as long as
  // it is visible and enabled.
  TextBox* FocusedTextBox() const;
  void Focus(TextBox& box);

  // Rectangles painted on the surface at run time (over the panels) and removed again.

  const std::vector<PaintedRect>& PaintedRects() const { return painted_; }
  void AddPaintedRect(PaintedRect rect);
  void ClearPaintedRects();

  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Show makes the form visible and brings it to the front; Hide only hides it.
  void Show();
  void Hide();

  // Events of the form itself, where no control is hit.
  std::function<void()> onClick;
  std::function<void()> onMouseMove;
  // Runs every time the form is shown, just before it comes to the front.
  std::function<void()> onShow;

  // Marks the form as needing a new paint.
  void Invalidate();

  // The keyboard's highlight and keys of this form.
  FormKeys& Keys() { return keys_; }
  const FormKeys& Keys() const { return keys_; }

 private:
  friend class Desktop;
  template <class T, class Spec>
  T& Make(Spec spec) {
    auto owned = std::make_unique<T>(std::move(spec));
    T& ref = *owned;
    Insert(std::move(owned));
    return ref;
  }
  void Insert(std::unique_ptr<Control> control);

  std::string name_;
  std::string title_;
  std::vector<std::unique_ptr<Control>> controls_;
  Colour back_ = Rgb(0, 0, 0);
  std::string picture_;
  std::vector<PaintedRect> panels_;
  std::vector<PaintedRect> painted_;
  bool visible_ = false;
  bool enabled_ = true;
  Desktop* desktop_ = nullptr;
  TextBox* focus_ = nullptr;
  FormKeys keys_;
};

}  // namespace tallerion
