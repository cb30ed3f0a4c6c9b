#include "toolkit/matrix_painter.h"

#include <algorithm>
#include <cmath>

namespace tallerion {

namespace {

void SetColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

}  // namespace

void PaintMatrix(cairo_t* cr, const Matrix& matrix) {
  if (matrix.Size() <= 0)
    return;
  const Rect box = matrix.Box();
  double left = box.left;
  double top = box.top;
  double right = box.left + box.width;
  double bottom = box.top + box.height;
  cairo_user_to_device(cr, &left, &top);
  cairo_user_to_device(cr, &right, &bottom);
  // Whole device pixels per module, the square centred in the box.
  const int across = matrix.Size() + 2 * matrix.Margin();
  const int side = static_cast<int>(std::floor(std::min(right - left, bottom - top)));
  const int module = std::max(1, side / across);
  const int drawn = module * across;
  const int x0 = static_cast<int>(std::lround(left + ((right - left) - drawn) / 2.0));
  const int y0 = static_cast<int>(std::lround(top + ((bottom - top) - drawn) / 2.0));
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  SetColour(cr, matrix.LightColour());
  cairo_rectangle(cr, x0, y0, drawn, drawn);
  cairo_fill(cr);
  SetColour(cr, matrix.DarkColour());
  const int origin_x = x0 + matrix.Margin() * module;
  const int origin_y = y0 + matrix.Margin() * module;
  for (int row = 0; row < matrix.Size(); ++row) {
    // A run of dark modules is one rectangle: no seams inside it.
    for (int column = 0; column < matrix.Size();) {
      if (!matrix.Dark(row, column)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < matrix.Size() && matrix.Dark(row, column))
        ++column;
      cairo_rectangle(cr, origin_x + start * module, origin_y + row * module,
                      (column - start) * module, module);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace tallerion
