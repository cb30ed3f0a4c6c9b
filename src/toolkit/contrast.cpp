#include "toolkit/contrast.h"

#include <algorithm>
#include <cmath>

namespace tallerion {

namespace {

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double WorstContrast(Colour fore, std::span<const Colour> under) {
  double worst = 21;
  for (const Colour back : under)
    worst = std::min(worst, ContrastRatio(fore, back));
  return worst;
}

double RelativeLuminance(Colour c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(Colour a, Colour b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableTextColour(Colour fore, std::span<const Colour> under) {
  if (under.empty() || WorstContrast(fore, under) >= kReadableContrast)
    return fore;
  constexpr Colour kBlack = Rgb(0, 0, 0);
  constexpr Colour kWhite = Rgb(255, 255, 255);
  return WorstContrast(kBlack, under) >= WorstContrast(kWhite, under) ? kBlack : kWhite;
}

}  // namespace tallerion
