#include "toolkit/window_fit.h"

#include <algorithm>

namespace tallerion {

namespace {
constexpr int kLargestWidth = 960;
constexpr int kLargestHeight = 720;
}  // namespace

Rect FitWindow(Rect usable, int title_bar) {
  const int room_w = std::max(1, usable.width);
  // A title bar never takes more than half of a tiny screen.
  const int room_h = std::max({1, usable.height / 2, usable.height - title_bar});
  // 4:3 within both the room and the largest size, on whole pixels.
  int height = std::min({kLargestHeight, room_h, room_w * 3 / 4});
  height = std::max(1, height);
  const int width = std::max(1, std::min(room_w, height * 4 / 3));
  const int left = usable.left + (usable.width - width) / 2;
  // The title bar sits above the window's content: the two together are centred.
  const int top = usable.top + (usable.height - room_h) + (room_h - height) / 2;
  return {left, std::max(usable.top, top), width, height};
}

}  // namespace tallerion
