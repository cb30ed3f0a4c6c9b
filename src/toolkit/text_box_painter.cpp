#include "toolkit/text_box_painter.h"

#include <pango/pangocairo.h>

#include "toolkit/contrast.h"
#include "toolkit/text_line.h"

namespace tallerion {

namespace {

void Fill(cairo_t* cr, double left, double top, double width, double height, Colour c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
  cairo_rectangle(cr, left, top, width, height);
  cairo_fill(cr);
}

// The classic sunken edge, two pixels deep: shadow above and left, light below and right.
void PaintSunkenBorder(cairo_t* cr, Rect box) {
  constexpr double p = kTwipsPerPixel;
  const double l = box.left;
  const double t = box.top;
  const double r = box.left + box.width;
  const double b = box.top + box.height;
  const Colour outer_dark = Rgb(128, 128, 128);
  const Colour outer_light = Rgb(255, 255, 255);
  const Colour inner_dark = Rgb(64, 64, 64);
  const Colour inner_light = Rgb(212, 208, 200);
  Fill(cr, l, b - p, r - l, p, outer_light);
  Fill(cr, r - p, t, p, b - t, outer_light);
  Fill(cr, l, t, r - l, p, outer_dark);
  Fill(cr, l, t, p, b - t, outer_dark);
  Fill(cr, l + p, b - 2 * p, r - l - 2 * p, p, inner_light);
  Fill(cr, r - 2 * p, t + p, p, b - t - 2 * p, inner_light);
  Fill(cr, l + p, t + p, r - l - 3 * p, p, inner_dark);
  Fill(cr, l + p, t + p, p, b - t - 3 * p, inner_dark);
}

}  // namespace

void PaintTextBox(cairo_t* cr, const TextBox& box, bool show_caret, bool high_contrast, bool bare) {
  const Rect outer = box.Box();
  if (outer.width <= 0 || outer.height <= 0)
    return;
  Fill(cr, outer.left, outer.top, outer.width, outer.height, box.BackColor());
  PaintSunkenBorder(cr, outer);
  if (bare)
    return;

  const Rect view = TextBoxViewArea(outer);
  const TextLine line(box.GetFont(), box.Text());
  const double x =
      view.left + TextStart(box.GetAlignment(), line.Width(), view.width, box.Scroll());
  const double y = view.top + (view.height - line.Height()) / 2.0;
  cairo_save(cr);
  cairo_rectangle(cr, view.left, view.top, view.width, view.height);
  cairo_clip(cr);
  const Colour back = box.BackColor();
  const Colour fore =
      high_contrast ? ReadableTextColour(box.ForeColor(), std::span(&back, 1)) : box.ForeColor();
  cairo_set_source_rgb(cr, fore.r / 255.0, fore.g / 255.0, fore.b / 255.0);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, line.Layout());
  if (show_caret)
    Fill(cr, x + line.CaretX(box.Caret()), y, kCaretWidth, line.Height(), fore);
  cairo_restore(cr);
}

}  // namespace tallerion
