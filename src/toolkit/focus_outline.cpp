#include "toolkit/focus_outline.h"

namespace tallerion {

namespace {

constexpr double kGapPixels = 2;
constexpr double kGoldPixels = 2;
constexpr double kEdgePixels = 1;

void StrokeAround(cairo_t* cr, Rect box, double inset, double width) {
  cairo_set_line_width(cr, width);
  cairo_rectangle(cr, box.left - inset, box.top - inset, box.width + 2 * inset,
                  box.height + 2 * inset);
  cairo_stroke(cr);
}

}  // namespace

void PaintFocusOutline(cairo_t* cr, Rect box) {
  const double px = kTwipsPerPixel;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  // Outside the box, so nothing of the control itself is covered.
  const double gold_middle = (kGapPixels + kGoldPixels / 2) * px;
  cairo_set_source_rgb(cr, 0, 0, 0);
  StrokeAround(cr, box, gold_middle, (kGoldPixels + 2 * kEdgePixels) * px);
  cairo_set_source_rgb(cr, 1.0, 0.84, 0.25);
  StrokeAround(cr, box, gold_middle, kGoldPixels * px);
  cairo_restore(cr);
}

}  // namespace tallerion
