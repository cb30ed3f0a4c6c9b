#include <gtest/gtest.h>

#include "toolkit/viewport.h"

namespace tallerion {
namespace {

TEST(Viewport, ScalesUniformlyAndCentresWithBars) {
  struct Case {
    int w, h;
    double scale, ox, oy;
  };
  const Case cases[] = {
      {640, 480, 640.0 / 9600, 0, 0},
      {1920, 1080, 1080.0 / 7200, 240, 0},  // bars left and right
      {3840, 2160, 2160.0 / 7200, 480, 0},
      {1280, 1024, 1280.0 / 9600, 0, 32},  // bars above and below
  };
  for (const Case& c : cases) {
    const Viewport v = Viewport::Fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(v.offset_x, c.ox) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(v.offset_y, c.oy) << c.w << "x" << c.h;
    // The middle of the window is the middle of the form.
    const Point middle = v.ToTwips(c.w / 2.0, c.h / 2.0);
    EXPECT_NEAR(middle.x, 4800, 1);
    EXPECT_NEAR(middle.y, 3600, 1);
  }
}

}  // namespace
}  // namespace tallerion
