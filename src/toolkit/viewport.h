#pragma once

#include <algorithm>

#include "toolkit/geometry.h"

namespace tallerion {

// Where the 9600 x 7200 twips of a form land in a window of the given pixel size: scaled
// uniformly and centred, with black bars on the longer side.
struct Viewport {
  double scale = 1.0;  // device pixels per twip
  double offset_x = 0;
  double offset_y = 0;

  static Viewport Fit(int pixel_width, int pixel_height) {
    Viewport v;
    v.scale = std::min(static_cast<double>(pixel_width) / kScreenTwipsWidth,
                       static_cast<double>(pixel_height) / kScreenTwipsHeight);
    v.offset_x = (pixel_width - kScreenTwipsWidth * v.scale) / 2.0;
    v.offset_y = (pixel_height - kScreenTwipsHeight * v.scale) / 2.0;
    return v;
  }

  Point ToTwips(double pixel_x, double pixel_y) const {
    return {static_cast<int>((pixel_x - offset_x) / scale),
            static_cast<int>((pixel_y - offset_y) / scale)};
  }
};

}  // namespace tallerion
