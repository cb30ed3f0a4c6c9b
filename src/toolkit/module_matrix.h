#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tallerion {

struct MatrixSpec {
  std::string name{};
  Rect box{};
  // `size` x `size` modules, row by row, non-zero for a dark one.
  int size = 0;
  std::vector<std::uint8_t> dark{};
  Colour dark_colour = Rgb(0, 0, 0);
  Colour light_colour = Rgb(255, 255, 255);
  // The light margin around the modules, in modules (a QR code reader needs four).
  int margin = 4;
  bool visible = true;
};

// A square matrix of modules, such as a QR code: drawn as the largest square of whole device
// pixels per module that fits its box, centred, so every module stays sharp and all are the
// same size at any window size. It lets the mouse through.
class Matrix : public Control {
 public:
  explicit Matrix(MatrixSpec spec);

  int Size() const { return size_; }
  bool Dark(int row, int column) const;
  void SetModules(int size, std::vector<std::uint8_t> dark);
  Colour DarkColour() const { return dark_colour_; }
  Colour LightColour() const { return light_colour_; }
  int Margin() const { return margin_; }

 private:
  int size_;
  std::vector<std::uint8_t> dark_;
  Colour dark_colour_;
  Colour light_colour_;
  int margin_;
};

}  // namespace tallerion
