#include "toolkit/renderer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "toolkit/contrast.h"
#include "toolkit/focus_outline.h"
#include "toolkit/mapped_raster.h"
#include "toolkit/matrix_painter.h"
#include "toolkit/text_box_painter.h"
#include "toolkit/text_layout.h"
#include "toolkit/viewport.h"

namespace tallerion {

namespace {

void SetColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void FillRect(cairo_t* cr, Rect r, Colour c) {
  SetColour(cr, c);
  cairo_rectangle(cr, r.left, r.top, r.width, r.height);
  cairo_fill(cr);
}

void FillRect(cairo_t* cr, RectF r, Colour c) {
  SetColour(cr, c);
  cairo_rectangle(cr, r.left, r.top, r.width, r.height);
  cairo_fill(cr);
}

// Paints a raster with its top left corner at the device pixel (x, y), under the identity
// matrix. A large one from the disk goes a band of rows at a time, each read from the file as it
// is painted: a full-screen picture never lies in memory whole. Each pixel is still painted once,
// as a single paint would, and only the bands the clip lets through are read.
void PaintRaster(cairo_t* cr, cairo_surface_t* raster, double x, double y) {
  const int columns = cairo_image_surface_get_width(raster);
  const int lines = cairo_image_surface_get_height(raster);
  const int band = BandRows(raster);
  if (band >= lines) {
    // A small one from the disk is read whole for the paint and let go after it: painted through
    // its mapping, its pages would stay in the game's memory as long as the picture is held.
    std::vector<unsigned char> buffer;
    const SurfacePtr read = ReadRows(raster, 0, lines, buffer);
    cairo_set_source_surface(cr, read != nullptr ? read.get() : raster, x, y);
    cairo_paint(cr);
    return;
  }
  double clip_left = 0;
  double clip_top = 0;
  double clip_right = 0;
  double clip_bottom = 0;
  cairo_clip_extents(cr, &clip_left, &clip_top, &clip_right, &clip_bottom);
  std::vector<unsigned char> buffer;
  for (int top = 0; top < lines; top += band) {
    const int rows = std::min(band, lines - top);
    if (y + top >= clip_bottom || y + top + rows <= clip_top)
      continue;
    cairo_save(cr);
    cairo_rectangle(cr, x, y + top, columns, rows);
    cairo_clip(cr);
    const SurfacePtr read = ReadRows(raster, top, top + rows, buffer);
    if (read != nullptr)
      cairo_set_source_surface(cr, read.get(), x, y + top);
    else
      cairo_set_source_surface(cr, raster, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

// Draws a cached raster at the device pixel where the twips point lands, clipped to the box.
void DrawPicture(cairo_t* cr, const Viewport& view, PictureCache& pictures, const std::string& name,
                 Rect clip, Point origin, int width, int height) {
  cairo_surface_t* raster = pictures.Raster(name, view.scale, width, height);
  if (raster == nullptr)
    return;
  cairo_save(cr);
  cairo_rectangle(cr, clip.left, clip.top, clip.width, clip.height);
  cairo_clip(cr);
  double x = origin.x;
  double y = origin.y;
  cairo_user_to_device(cr, &x, &y);
  cairo_identity_matrix(cr);
  x = std::round(x);
  y = std::round(y);
  PaintRaster(cr, raster, x, y);
  cairo_restore(cr);
}

// The colours already painted in a box given in twips: what a transparent label's text will
// stand on. A sample of them where the box is large; none where the target keeps no pixels.
std::vector<Colour> ColoursUnder(cairo_t* cr, double left, double top, double right,
                                 double bottom) {
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
    return {};
  cairo_surface_flush(target);
  cairo_user_to_device(cr, &left, &top);
  cairo_user_to_device(cr, &right, &bottom);
  const int width = cairo_image_surface_get_width(target);
  const int height = cairo_image_surface_get_height(target);
  const int x0 = std::clamp(static_cast<int>(std::floor(left)), 0, width);
  const int x1 = std::clamp(static_cast<int>(std::ceil(right)), 0, width);
  const int y0 = std::clamp(static_cast<int>(std::floor(top)), 0, height);
  const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)), 0, height);
  const unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  // Every pixel of a small box; on a large screen every second or third, which still meets
  // every patch a letter could stand on.
  const int step = std::max(1, static_cast<int>(std::sqrt((x1 - x0) * (y1 - y0) / 20000.0)));
  std::vector<Colour> colours;
  for (int y = y0; y < y1; y += step) {
    for (int x = x0; x < x1; x += step) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
      const Colour colour =
          Rgb(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
              static_cast<int>(pixel & 0xFF));
      // Plain areas give long runs of one colour; one of each run is enough.
      if (colours.empty() || !(colours.back() == colour))
        colours.push_back(colour);
    }
  }
  return colours;
}

// The label's own text colour, or in the high-contrast look one that reads on what lies under
// the text's ink. On a background too mixed for any one colour, the ink's box gets a plate of
// the opposite colour first.
Colour TextColour(cairo_t* cr, const Label& label, PangoLayout* layout, bool high_contrast) {
  if (!high_contrast)
    return label.ForeColor();
  if (!label.Transparent()) {
    const Colour back = label.BackColor();
    return ReadableTextColour(label.ForeColor(), std::span(&back, 1));
  }
  PangoRectangle ink{};
  pango_layout_get_extents(layout, &ink, nullptr);
  const Rect box = label.Box();
  const double left = std::max<double>(box.left, box.left + ink.x / double{PANGO_SCALE});
  const double top = std::max<double>(box.top, box.top + ink.y / double{PANGO_SCALE});
  const double right =
      std::min<double>(box.left + box.width, box.left + (ink.x + ink.width) / double{PANGO_SCALE});
  const double bottom =
      std::min<double>(box.top + box.height, box.top + (ink.y + ink.height) / double{PANGO_SCALE});
  const std::vector<Colour> under = ColoursUnder(cr, left, top, right, bottom);
  const Colour colour = ReadableTextColour(label.ForeColor(), under);
  if (WorstContrast(colour, under) >= kReadableContrast)
    return colour;
  constexpr double kMargin = 2 * kTwipsPerPixel;
  const Colour plate = colour == Rgb(0, 0, 0) ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
  FillRect(
      cr,
      RectF{left - kMargin, top - kMargin, right - left + 2 * kMargin, bottom - top + 2 * kMargin},
      plate);
  return plate == Rgb(0, 0, 0) ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
}

void PaintLabel(cairo_t* cr, const Label& label, bool high_contrast, bool bare) {
  const Rect box = label.Box();
  if (!label.Transparent())
    FillRect(cr, box, label.BackColor());
  if (label.Caption().empty())
    return;
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  const LayoutPtr layout = MakeTextLayout(label.GetFont(), box.width, label.GetAlignment(),
                                          label.Caption(), label.MaxLines());
  SetColour(cr, TextColour(cr, label, layout.get(), high_contrast));
  if (!bare) {
    cairo_move_to(cr, box.left, box.top);
    pango_cairo_show_layout(cr, layout.get());
  }
  cairo_restore(cr);
}

// A disabled control stays recognisable but is plainly out of reach.
constexpr double kDimAlpha = 0.55;

void Dim(cairo_t* cr, Rect box) {
  cairo_set_source_rgba(cr, 0, 0, 0, kDimAlpha);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_fill(cr);
}

void PaintImage(cairo_t* cr, const Viewport& view, PictureCache& pictures, const Image& image) {
  const Rect box = image.Box();
  if (box.width <= 0 || box.height <= 0)
    return;
  if (image.Backdrop())
    FillRect(cr, box, *image.Backdrop());
  if (image.Stretch()) {
    DrawPicture(cr, view, pictures, image.Picture(), box, {box.left, box.top}, box.width,
                box.height);
    return;
  }
  const auto [w, h] = pictures.SizeInTwips(image.Picture());
  DrawPicture(cr, view, pictures, image.Picture(), box, {box.left, box.top}, w, h);
}

void PaintLine(cairo_t* cr, const Line& line) {
  SetColour(cr, line.GetColour());
  cairo_set_line_width(cr, line.WidthPixels() * kTwipsPerPixel);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, line.From().x, line.From().y);
  cairo_line_to(cr, line.To().x, line.To().y);
  cairo_stroke(cr);
}

void PaintShape(cairo_t* cr, const Shape& shape) {
  const Rect box = shape.Box();
  if (shape.Filled())
    FillRect(cr, box, shape.Fill());
  if (shape.BorderPixels() > 0) {
    // The border lies inside the box, as wide as asked.
    const double w = shape.BorderPixels() * kTwipsPerPixel;
    SetColour(cr, shape.Border());
    cairo_set_line_width(cr, w);
    cairo_rectangle(cr, box.left + w / 2, box.top + w / 2, box.width - w, box.height - w);
    cairo_stroke(cr);
  }
}

// A button's face fills its box exactly, on whole device pixels: no band of its back colour
// beside it and nothing of it cut off, at any window size.
void PaintCommand(cairo_t* cr, PictureCache& pictures, const Command& command) {
  const Rect box = command.Box();
  double left = box.left;
  double top = box.top;
  double right = box.left + box.width;
  double bottom = box.top + box.height;
  cairo_user_to_device(cr, &left, &top);
  cairo_user_to_device(cr, &right, &bottom);
  const int x = static_cast<int>(std::lround(left));
  const int y = static_cast<int>(std::lround(top));
  const int w = static_cast<int>(std::lround(right)) - x;
  const int h = static_cast<int>(std::lround(bottom)) - y;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColour(cr, command.BackColor());
  cairo_fill(cr);
  // The face is exactly the box: painted under the form's clip, it covers the box and no more.
  if (cairo_surface_t* face = pictures.FittedRaster(command.Picture(), w, h))
    PaintRaster(cr, face, x, y);
  if (!command.Enabled()) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgba(cr, 0, 0, 0, kDimAlpha);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Black bars beside the form where the window's shape differs from the screen's; the form
// itself covers the rest, so only the bars are filled.
void PaintBars(cairo_t* cr, const Viewport& view, int pixel_width, int pixel_height) {
  const double form_w = kScreenTwipsWidth * view.scale;
  const double form_h = kScreenTwipsHeight * view.scale;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, pixel_width, pixel_height);
  // Pixels the form only partly covers belong to the bars: the form's edge blends over black.
  const double left = std::ceil(view.offset_x);
  const double top = std::ceil(view.offset_y);
  cairo_rectangle(cr, left, top, std::floor(view.offset_x + form_w) - left,
                  std::floor(view.offset_y + form_h) - top);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintEmpty(cairo_t* cr, int pixel_width, int pixel_height) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_rectangle(cr, 0, 0, pixel_width, pixel_height);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintForm(cairo_t* cr, const Form& form, int pixel_width, int pixel_height,
               PictureCache& pictures, bool show_caret, bool high_contrast, const Control* bare) {
  const Viewport view = Viewport::Fit(pixel_width, pixel_height);
  PaintBars(cr, view, pixel_width, pixel_height);
  cairo_save(cr);
  cairo_translate(cr, view.offset_x, view.offset_y);
  cairo_scale(cr, view.scale, view.scale);
  const Rect screen{0, 0, kScreenTwipsWidth, kScreenTwipsHeight};
  cairo_rectangle(cr, screen.left, screen.top, screen.width, screen.height);
  cairo_clip(cr);

  FillRect(cr, screen, form.BackColor());
  if (!form.Picture().empty()) {
    const auto [w, h] = pictures.SizeInTwips(form.Picture());
    DrawPicture(cr, view, pictures, form.Picture(), screen, {0, 0}, w, h);
  }
  for (const PaintedRect& panel : form.BackgroundPanels()) {
    // On a bare surface a panel of the surface's own colour changes no pixel.
    if (form.Picture().empty() && panel.colour == form.BackColor())
      continue;
    FillRect(cr, panel.box, panel.colour);
  }
  for (const PaintedRect& painted : form.PaintedRects()) {
    FillRect(cr, painted.box, painted.colour);
  }

  const auto& controls = form.Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const Control& control = **it;
    if (!control.Visible())
      continue;
    switch (control.Kind()) {
      case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        PaintLabel(cr, label, high_contrast, &control == bare);
        if (label.DimmedBox() && !label.Enabled())
          Dim(cr, *label.DimmedBox());
        break;
      }
      case ControlKind::Image:
        PaintImage(cr, view, pictures, static_cast<const Image&>(control));
        break;
      case ControlKind::Line:
        PaintLine(cr, static_cast<const Line&>(control));
        break;
      case ControlKind::Shape:
        PaintShape(cr, static_cast<const Shape&>(control));
        break;
      case ControlKind::Command:
        PaintCommand(cr, pictures, static_cast<const Command&>(control));
        break;
      case ControlKind::TextBox:
        PaintTextBox(cr, static_cast<const TextBox&>(control),
                     show_caret && &control == form.FocusedTextBox(), high_contrast,
                     &control == bare);
        break;
      case ControlKind::Matrix:
        PaintMatrix(cr, static_cast<const Matrix&>(control));
        break;
    }
  }
  if (const Control* outlined = form.Keys().Outlined(); outlined != nullptr && outlined->Visible())
    PaintFocusOutline(cr, form.Keys().OutlineBox(*outlined));
  cairo_restore(cr);
}

}  // namespace tallerion
