#include <gtest/gtest.h>

#include <cstdlib>

#include "toolkit/window_fit.h"

namespace tallerion {
namespace {

TEST(WindowFit, TheWindowIsFourToThreeInsideTheUsableAreaWithItsTitleBarAndCentred) {
  struct Case {
    const char* screen;
    Rect usable;  // what the display's panels leave free
    int width;    // the window's content
    int height;
  };
  const Case cases[] = {
      {"1280x720, no panel", {0, 0, 1280, 720}, 906, 680},
      {"1366x768, 36 px panel below", {0, 0, 1366, 732}, 922, 692},
      {"1366x768, 36 px panel above", {0, 36, 1366, 732}, 922, 692},
      {"1920x1080, panel above", {0, 40, 1920, 1040}, 960, 720},
      {"3840x2160", {0, 0, 3840, 2160}, 960, 720},
      {"second screen to the right", {1920, 0, 1280, 800}, 960, 720},
      {"1024x600 netbook", {0, 0, 1024, 600}, 746, 560},
      {"640x480", {0, 0, 640, 480}, 586, 440},
      {"320x240", {0, 0, 320, 240}, 266, 200},
      {"portrait 600x1024", {0, 0, 600, 1024}, 600, 450},
  };
  for (const Case& c : cases) {
    const Rect w = FitWindow(c.usable);
    EXPECT_EQ(w.width, c.width) << c.screen;
    EXPECT_EQ(w.height, c.height) << c.screen;
    EXPECT_LE(std::abs(w.width * 3 - w.height * 4), 4) << c.screen << ": 4:3";
    // Inside the usable area, the title bar above the content included.
    EXPECT_GE(w.left, c.usable.left) << c.screen;
    EXPECT_LE(w.left + w.width, c.usable.left + c.usable.width) << c.screen;
    EXPECT_GE(w.top - kTitleBarRoom, c.usable.top) << c.screen;
    EXPECT_LE(w.top + w.height, c.usable.top + c.usable.height) << c.screen;
    // Centred, the title bar counted with the window.
    const int left_gap = w.left - c.usable.left;
    const int right_gap = c.usable.left + c.usable.width - (w.left + w.width);
    EXPECT_LE(std::abs(left_gap - right_gap), 1) << c.screen;
    const int top_gap = w.top - kTitleBarRoom - c.usable.top;
    const int bottom_gap = c.usable.top + c.usable.height - (w.top + w.height);
    EXPECT_LE(std::abs(top_gap - bottom_gap), 1) << c.screen;
  }
}

}  // namespace
}  // namespace tallerion
