#pragma once

#include <string>

#include "toolkit/geometry.h"

namespace tallerion {

// Input as the toolkit sees it: pointer places are already in form twips.
struct InputEvent {
  enum class Type {
    MouseMove,
    MouseDown,
    MouseUp,
    Close,   // the player closed the window
    Expose,  // the window needs painting again, nothing else changed
  };
  Type type = Type::Expose;
  Point at;
};

}  // namespace tallerion
