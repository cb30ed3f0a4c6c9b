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

// Every family listed here covers the Hungarian letters, ő and ű included. Each list begins with
// the game's own cut of a packaged face (see assets/fonts): the same outlines in a small file,
// with the packaged face behind it for any letter the cut leaves out.
constexpr std::array kSubstitutes{
    Substitute{"Times New Roman", "Tallerion Serif,Liberation Serif,DejaVu Serif", 0, false},
    Substitute{"Arial", "Tallerion Sans,Liberation Sans,DejaVu Sans", 0, false},
    Substitute{"MS Sans Serif", "Tallerion Sans,Liberation Sans,DejaVu Sans", 0, false},
    Substitute{"Arial Black", "Tallerion Roboto,Roboto,Liberation Sans", 900, false},
    Substitute{"Schadow BlkCn BT",
               "Tallerion Roboto Condensed,Roboto Condensed,Liberation Sans Narrow,Liberation Sans",
               700, true},
    Substitute{"GeoSlb712 XBd BT", "Tallerion Roboto Slab,Roboto Slab,Liberation Serif", 700,
               false},
    Substitute{"News701 BT", "Tallerion Serif,Liberation Serif,DejaVu Serif", 700, false},
    Substitute{"Lithograph", "Tallerion Roboto Slab,Roboto Slab,Liberation Serif", 0, false},
    Substitute{"Roboto Condensed",
               "Tallerion Roboto Condensed,Roboto Condensed,Liberation Sans,DejaVu Sans", 0, false},
};

}  // namespace

ResolvedFace ResolveFamily(const Font& font) {
  const int flagged = font.bold ? 700 : 400;
  const auto it = std::find_if(kSubstitutes.begin(), kSubstitutes.end(),
                               [&](const Substitute& s) { return s.face == font.face; });
  if (it == kSubstitutes.end()) {
    // Unknown names still go through fontconfig, with a face we know covers Hungarian behind them.
    return {std::string(font.face) + ",Tallerion Sans,Liberation Sans,DejaVu Sans", flagged, false};
  }
  return {std::string(it->families), std::max(it->weight, flagged), it->condensed};
}

}  // namespace tallerion
