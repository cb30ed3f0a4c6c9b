#pragma once

#include <cstdint>

namespace tallerion {

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour Rgb(int r, int g, int b) {
  return Colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b)};
}

// Resolves a colour written as &H00BBGGRR& or, for &H800000nn&, a system colour of the desktop.
Colour VbColour(std::uint32_t value);

}  // namespace tallerion
