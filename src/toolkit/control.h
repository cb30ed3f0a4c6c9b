#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/colour.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/text_layout.h"

namespace tallerion {

class Form;

// Matrix: a square of modules such as a QR code (module_matrix.h).
enum class ControlKind { Label, Image, Line, Shape, Command, TextBox, Matrix };

// What every control has: a name, a box in twips, visible and enabled, and its two events.
// Every setter tells the owning form that it must be painted again.
class Control {
 public:
  Control(std::string name, ControlKind kind, Rect box, bool visible, bool enabled);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }

  Rect Box() const { return box_; }
  int Left() const { return box_.left; }
  int Top() const { return box_.top; }
  int Width() const { return box_.width; }
  int Height() const { return box_.height; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Lines, shapes and matrices let the mouse through to what lies beneath them.
  bool TakesMouse() const {
    return kind_ != ControlKind::Line && kind_ != ControlKind::Shape &&
           kind_ != ControlKind::Matrix;
  }

  std::function<void()> onClick;
  std::function<void()> onMouseMove;

 protected:
  void Changed();

 private:
  friend class Form;
  // The control can no longer be clicked: the form's highlight leaves it.
  void Unavailable();
  std::string name_;
  ControlKind kind_;
  Rect box_;
  bool visible_;
  bool enabled_;
  Form* owner_ = nullptr;
};

struct LabelSpec {
  std::string name{};
  std::string caption{};
  Rect box{};
  Font font{};
  Colour fore = Rgb(0, 0, 0);
  Colour back = Rgb(255, 255, 255);
  bool transparent = false;
  Alignment alignment = Alignment::Left;
  bool visible = true;
  bool enabled = true;
  // At most this many lines are shown, the last ending in an ellipsis if the text goes on;
  // 0 shows as many as the box holds.
  int max_lines = 0;
  // Where it shows dimmed while disabled, as buttons are: for a click area over a picture, the
  // part of the picture it stands for. Nothing is dimmed when empty.
  std::optional<Rect> dimmed_box{};
};

// Text in a box: word-wrapped, clipped to the box, on its back colour unless transparent.
// A transparent label still takes clicks over its whole box.
class Label : public Control {
 public:
  explicit Label(LabelSpec spec);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const Font& GetFont() const { return font_; }
  void SetFont(Font font);
  Colour ForeColor() const { return fore_; }
  void SetForeColor(Colour colour);
  Colour BackColor() const { return back_; }
  void SetBackColor(Colour colour);
  bool Transparent() const { return transparent_; }
  Alignment GetAlignment() const { return alignment_; }
  int MaxLines() const { return max_lines_; }
  const std::optional<Rect>& DimmedBox() const { return dimmed_box_; }

 private:
  std::string caption_;
  Font font_;
  Colour fore_;
  Colour back_;
  bool transparent_;
  Alignment alignment_;
  int max_lines_;
  std::optional<Rect> dimmed_box_;
};

struct ImageSpec {
  std::string name{};
  std::string picture{};  // file name in the pictures folder
  Rect box{};
  bool stretch = false;
  bool visible = true;
  bool enabled = true;
  // An opaque colour under the picture over the whole box, for a picture that must hide what
  // lies behind its transparent parts.
  std::optional<Colour> backdrop{};
};

// A picture. Unstretched, it keeps its own size and a smaller box cuts it off at the right
// and bottom.
class Image : public Control {
 public:
  explicit Image(ImageSpec spec);

  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture);
  bool Stretch() const { return stretch_; }
  const std::optional<Colour>& Backdrop() const { return backdrop_; }

 private:
  std::string picture_;
  bool stretch_;
  std::optional<Colour> backdrop_;
};

struct LineSpec {
  std::string name{};
  Point from{};
  Point to{};
  Colour colour = Rgb(0, 0, 0);
  int width_pixels = 1;
  bool visible = true;
};

class Line : public Control {
 public:
  explicit Line(LineSpec spec);

  Point From() const { return from_; }
  Point To() const { return to_; }
  Colour GetColour() const { return colour_; }
  int WidthPixels() const { return width_pixels_; }

 private:
  Point from_;
  Point to_;
  Colour colour_;
  int width_pixels_;
};

struct ShapeSpec {
  std::string name{};
  Rect box{};
  bool filled = false;
  Colour fill = Rgb(0, 0, 0);
  Colour border = Rgb(0, 0, 0);
  int border_pixels = 1;
  bool visible = true;
};

// A rectangle: filled, outlined, or both.
class Shape : public Control {
 public:
  explicit Shape(ShapeSpec spec);

  bool Filled() const { return filled_; }
  Colour Fill() const { return fill_; }
  void SetFill(Colour colour);
  Colour Border() const { return border_; }
  int BorderPixels() const { return border_pixels_; }

 private:
  bool filled_;
  Colour fill_;
  Colour border_;
  int border_pixels_;
};

struct CommandSpec {
  std::string name{};
  std::string picture{};
  Rect box{};
  Colour back = Rgb(0, 0, 0);
  bool visible = true;
  bool enabled = true;
};

// A picture button: its face is the picture, centred on its back colour. Buttons lie above
// every other kind of control on their form.
class Command : public Control {
 public:
  explicit Command(CommandSpec spec);

  const std::string& Picture() const { return picture_; }
  Colour BackColor() const { return back_; }
  // The colour of the face picture that lets the back colour through.
  void SetMaskColor(Colour colour);
  Colour MaskColor() const { return mask_; }

 private:
  std::string picture_;
  Colour back_;
  Colour mask_ = Rgb(0, 0, 0);
};

}  // namespace tallerion
