#include "toolkit/font.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tallerion {

namespace {

struct Substitute {
  std::string_view face;
  std::string_view families;
  int weight;  // 0: take the weight from the font's bold flag
  bool condensed;
};

// Every family listed here covers the Hungarian letters, ő and ű included.
constexpr std::array kSubstitutes{
    Substitute{"Times New Roman", "Liberation Serif,DejaVu Serif", 0, false},
    Substitute{"Arial", "Liberation Sans,DejaVu Sans", 0, false},
    Substitute{"MS Sans Serif", "Liberation Sans,DejaVu Sans", 0, false},
    Substitute{"Arial Black", "Roboto,Liberation Sans", 900, false},
    Substitute{"Schadow BlkCn BT", "Roboto Condensed,Liberation Sans Narrow,Liberation Sans", 700,
               true},
    Substitute{"GeoSlb712 XBd BT", "Roboto Slab,Liberation Serif", 700, false},
    Substitute{"News701 BT", "Liberation Serif,DejaVu Serif", 700, false},
    Substitute{"Lithograph", "Roboto Slab,Liberation Serif", 0, false},
};

}  // namespace

ResolvedFace ResolveFamily(const Font& font) {
  const int flagged = font.bold ? 700 : 400;
  const auto it = std::find_if(kSubstitutes.begin(), kSubstitutes.end(),
                               [&](const Substitute& s) { return s.face == font.face; });
  if (it == kSubstitutes.end()) {
    // Unknown names still go through fontconfig, with a face we know covers Hungarian behind them.
    return {std::string(font.face) + ",Liberation Sans,DejaVu Sans", flagged, false};
  }
  return {std::string(it->families), std::max(it->weight, flagged), it->condensed};
}

}  // namespace tallerion
