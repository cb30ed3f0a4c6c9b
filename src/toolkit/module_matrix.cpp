#include "toolkit/module_matrix.h"

namespace tallerion {

Matrix::Matrix(MatrixSpec spec)
    : Control(std::move(spec.name), ControlKind::Matrix, spec.box, spec.visible, true),
      size_(0),
      dark_colour_(spec.dark_colour),
      light_colour_(spec.light_colour),
      margin_(spec.margin) {
  SetModules(spec.size, std::move(spec.dark));
}

bool Matrix::Dark(int row, int column) const {
  return dark_[static_cast<std::size_t>(row) * static_cast<std::size_t>(size_) +
               static_cast<std::size_t>(column)] != 0;
}

void Matrix::SetModules(int size, std::vector<std::uint8_t> dark) {
  // A matrix whose modules do not fill its square shows nothing rather than half a code.
  if (size < 0 || dark.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {
    size = 0;
    dark.clear();
  }
  size_ = size;
  dark_ = std::move(dark);
  Changed();
}

}  // namespace tallerion
