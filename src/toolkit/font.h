#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tallerion {

// A font as a form names it; the face is mapped to an installed one by ResolveFamily. Faces are
// names written in the forms' tables, so a view of them is enough.
struct Font {
  std::string_view face = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // Equal-width figures, so numbers in a column line up.
  bool tabular_figures = false;
  // The width in twips that every blank takes, for a caption whose blanks place its words;
  // 0 leaves the face's own blank.
  double blank_width = 0;
  // With blank_width, the width in twips of each of the first runs of blanks as a whole, so
  // that each word lands where it is meant to; 0 leaves a run at blank_width per blank.
  std::array<double, 3> blank_runs{};
};

struct ResolvedFace {
  std::string families;  // a Pango family list, best match first
  int weight = 400;      // CSS-like weight, 400 regular, 700 bold, 900 black
  bool condensed = false;
};

// The one substitution table from the faces the screens name to the packaged fonts.
ResolvedFace ResolveFamily(const Font& font);

}  // namespace tallerion
