#pragma once

// Places and sizes on a form are in twips: 15 to a logical pixel, 9600 x 7200 for a whole screen.
namespace tallerion {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kScreenTwipsWidth = 9600;
inline constexpr int kScreenTwipsHeight = 7200;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Contains(Point p) const {
    return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
  }
  Point Centre() const { return {left + width / 2, top + height / 2}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle with fractional twips, for what is painted by measure rather than laid out.
struct RectF {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace tallerion
