#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "support/temp_dir.h"
#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"
#include "toolkit/viewport.h"

namespace tallerion {
namespace {

struct Canvas {
  SurfacePtr surface;
  int w, h;
  Canvas(int width, int height)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
        w(width),
        h(height) {}
  void Paint(const Form& form, PictureCache& pictures) {
    cairo_t* cr = cairo_create(surface.get());
    PaintForm(cr, form, w, h, pictures);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
  }
  Colour At(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::uint32_t pixel;
    std::memcpy(&pixel, data + y * stride + x * 4, 4);
    return Rgb(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
               static_cast<int>(pixel & 0xFF));
  }
  int CountNear(Rect box, Colour c) const {
    int n = 0;
    for (int y = box.top; y < box.top + box.height; ++y) {
      for (int x = box.left; x < box.left + box.width; ++x) {
        const Colour p = At(x, y);
        if (std::abs(p.r - c.r) < 40 && std::abs(p.g - c.g) < 40 && std::abs(p.b - c.b) < 40)
          ++n;
      }
    }
    return n;
  }
};

TEST(Renderer, LetterboxesTheFormAndDrawsItsPartsInPlace) {
  testing::TempDir dir;
  // A 10 x 10 pixel green square.
  dir.Put("square.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
          "<rect width='10' height='10' fill='#00ff00'/></svg>");
  PictureCache pictures(dir.path());
  Form form("FormT", "T");
  form.SetBackColor(Rgb(200, 0, 0));
  form.Add(ImageSpec{.name = "Whole", .picture = "square.svg", .box = {1500, 1500, 150, 150}});
  // Unstretched and narrower than its picture: the picture is cut off, not squeezed.
  form.Add(ImageSpec{.name = "Cut", .picture = "square.svg", .box = {3000, 1500, 75, 150}});
  form.Add(ImageSpec{.name = "Missing", .picture = "nowhere.svg", .box = {4500, 1500, 150, 150}});
  form.Add(LabelSpec{.name = "Text",
                     .caption = "Őrző",
                     .box = {0, 4500, 9600, 1500},
                     .font = {.face = "Arial", .points = 36, .bold = true},
                     .fore = Rgb(255, 255, 255),
                     .transparent = true});

  // 1280 x 480: the 640 x 480 form in the middle, 320 px black bars on both sides.
  Canvas canvas(1280, 480);
  canvas.Paint(form, pictures);
  EXPECT_EQ(canvas.At(10, 240), Rgb(0, 0, 0));
  EXPECT_EQ(canvas.At(1270, 240), Rgb(0, 0, 0));
  EXPECT_EQ(canvas.At(330, 10), Rgb(200, 0, 0));
  EXPECT_EQ(canvas.CountNear({320 + 100, 100, 10, 10}, Rgb(0, 255, 0)), 100);
  EXPECT_EQ(canvas.CountNear({320 + 200, 100, 10, 10}, Rgb(0, 255, 0)), 50);
  EXPECT_EQ(canvas.CountNear({320 + 300, 100, 10, 10}, Rgb(200, 0, 0)), 100)
      << "a missing picture paints nothing";
  EXPECT_GT(canvas.CountNear({320, 300, 640, 100}, Rgb(255, 255, 255)), 200);
}

TEST(Renderer, DrawsTheSameFormCrisplyAtAnyScale) {
  PictureCache pictures(".");
  Form form("FormT", "T");
  form.Add(ShapeSpec{.name = "Box",
                     .box = {4800, 3600, 1500, 1500},
                     .filled = true,
                     .fill = Rgb(0, 0, 255),
                     .border_pixels = 0});
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1920, 1440}, std::pair{3840, 2880}}) {
    Canvas canvas(w, h);
    canvas.Paint(form, pictures);
    const int side = w * 1500 / 9600;  // the box's size in device pixels
    const Rect inside{w / 2 + 1, h / 2 + 1, side - 2, side - 2};
    EXPECT_EQ(canvas.CountNear(inside, Rgb(0, 0, 255)), inside.width * inside.height) << w;
    EXPECT_EQ(canvas.At(w / 2 - 2, h / 2 - 2), Rgb(0, 0, 0)) << w;
  }
}

TEST(Renderer, AButtonFaceFillsItsBoxExactlyWhateverItsOwnProportions) {
  testing::TempDir dir;
  // A 120 x 30 face, green with a blue edge, in a box of other proportions on a red back.
  dir.Put("face.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='30'>"
          "<rect width='120' height='30' fill='#0000ff'/>"
          "<rect x='2' y='2' width='116' height='26' fill='#00ff00'/></svg>");
  PictureCache pictures(dir.path());
  Form form("FormT", "T");
  form.SetBackColor(Rgb(0, 0, 0));
  form.Add(CommandSpec{.name = "Back",
                       .picture = "face.svg",
                       .box = {4080, 6480, 1455, 495},
                       .back = Rgb(255, 0, 0)});
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1366, 768}, std::pair{800, 1280}}) {
    Canvas canvas(w, h);
    canvas.Paint(form, pictures);
    const Viewport view = Viewport::Fit(w, h);
    const int left = static_cast<int>(std::lround(view.offset_x + 4080 * view.scale));
    const int top = static_cast<int>(std::lround(view.offset_y + 6480 * view.scale));
    const int right = static_cast<int>(std::lround(view.offset_x + 5535 * view.scale));
    const int bottom = static_cast<int>(std::lround(view.offset_y + 6975 * view.scale));
    const Rect box{left, top, right - left, bottom - top};
    const Rect around{left - 2, top - 2, box.width + 4, box.height + 4};
    EXPECT_EQ(canvas.CountNear(around, Rgb(255, 0, 0)), 0) << "no band of the back at " << w;
    // Its edge shows on all four sides: nothing of the face is cut off.
    for (const Rect edge :
         {Rect{left, top + box.height / 2, 1, 1}, Rect{right - 1, top + box.height / 2, 1, 1},
          Rect{left + box.width / 2, top, 1, 1}, Rect{left + box.width / 2, bottom - 1, 1, 1}}) {
      EXPECT_EQ(canvas.CountNear(edge, Rgb(0, 0, 255)), 1) << edge.left << "," << edge.top;
    }
    EXPECT_EQ(canvas.CountNear({left - 2, top, 2, box.height}, Rgb(0, 0, 0)), 2 * box.height);
  }
}

TEST(Renderer, ATextBoxKeepsItsTextAndCaretInsideItsBox) {
  PictureCache pictures(".");
  Form form("FormT", "T");
  form.SetBackColor(Rgb(0, 0, 255));
  TextBox& box = form.Add(TextBoxSpec{.name = "Text1",
                                      .box = {3240, 3960, 3135, 405},
                                      .font = {.face = "Times New Roman", .points = 14.25},
                                      .fore = Rgb(255, 255, 255),
                                      .back = Rgb(128, 0, 128),
                                      .alignment = Alignment::Centre});
  // At 640 x 480 the box is 216,264 209 x 27 pixels.
  const Rect inside{216, 264, 209, 27};
  const Rect whole{0, 0, 640, 480};
  std::string long_name;
  for (int i = 0; i < 2000; ++i)
    long_name += "Őű ";
  for (const std::string& text : {std::string("Kő"), long_name}) {
    box.SetText(text);
    Canvas with_caret(640, 480);
    with_caret.Paint(form, pictures);
    const int white_inside = with_caret.CountNear(inside, Rgb(255, 255, 255));
    EXPECT_GT(white_inside, 20) << text.size();
    EXPECT_EQ(with_caret.CountNear(whole, Rgb(255, 255, 255)), white_inside)
        << "ink outside the box, " << text.size() << " bytes";
    EXPECT_GT(with_caret.CountNear(inside, Rgb(128, 0, 128)), inside.width * inside.height / 2);

    Canvas without_caret(640, 480);
    cairo_t* cr = cairo_create(without_caret.surface.get());
    PaintForm(cr, form, 640, 480, pictures, false);
    cairo_destroy(cr);
    cairo_surface_flush(without_caret.surface.get());
    EXPECT_LT(without_caret.CountNear(inside, Rgb(255, 255, 255)), white_inside) << text.size();
  }
}

}  // namespace
}  // namespace tallerion
