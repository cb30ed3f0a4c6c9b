#include <gtest/gtest.h>

#include "toolkit/colour.h"

namespace tallerion {
namespace {

TEST(VbColour, ResolvesBgrValuesAndSystemColours) {
  struct Case {
    std::uint32_t value;
    Colour expected;
  };
  const Case cases[] = {
      {0x00FFFFFF, Rgb(255, 255, 255)}, {0x000080FF, Rgb(255, 128, 0)},
      {0x00FF0000, Rgb(0, 0, 255)},     {0x00800080, Rgb(128, 0, 128)},
      {0x80000005, Rgb(255, 255, 255)}, {0x8000000E, Rgb(255, 255, 255)},
      {0x80000014, Rgb(255, 255, 255)}, {0x80000008, Rgb(0, 0, 0)},
      {0x80000012, Rgb(0, 0, 0)},       {0x8000000D, Rgb(0, 0, 128)},
      {0x80000001, Rgb(58, 110, 165)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VbColour(c.value), c.expected) << std::hex << c.value;
  }
}

}  // namespace
}  // namespace tallerion
