#pragma once

#include <cstdint>

#include "toolkit/colour.h"
#include "toolkit/control.h"

namespace tallerion::screens {

// One transparent label of a page of fixed texts, as its layout table gives it: the colour is
// written &H00BBGGRR& or names a system colour.
struct CaptionRow {
  const char* name;
  const char* caption;
  Rect box;
  const char* face;
  double points;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t colour = 0;
  Alignment alignment = Alignment::Left;
};

inline LabelSpec Caption(const CaptionRow& row) {
  return {.name = row.name,
          .caption = row.caption,
          .box = row.box,
          .font = {.face = row.face,
                   .points = row.points,
                   .bold = row.bold,
                   .italic = row.italic,
                   .underline = row.underline},
          .fore = VbColour(row.colour),
          .transparent = true,
          .alignment = row.alignment};
}

}  // namespace tallerion::screens
