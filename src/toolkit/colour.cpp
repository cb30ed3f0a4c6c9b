#include "toolkit/colour.h"

namespace tallerion {

namespace {

// The usual default scheme; the desktop colour (01) is ours to choose.
Colour SystemColour(std::uint32_t index) {
  switch (index) {
    case 0x01:
      return Rgb(58, 110, 165);
    case 0x05:
    case 0x0E:
    case 0x14:
      return Rgb(255, 255, 255);
    case 0x0D:
      return Rgb(0, 0, 128);
    case 0x06:
    case 0x07:
    case 0x08:
    case 0x12:
    default:
      return Rgb(0, 0, 0);
  }
}

}  // namespace

Colour VbColour(std::uint32_t value) {
  if ((value & 0xFF000000u) == 0x80000000u) {
    return SystemColour(value & 0xFFu);
  }
  return Rgb(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
             static_cast<int>((value >> 16) & 0xFFu));
}

}  // namespace tallerion
