#pragma once

#include "toolkit/geometry.h"

namespace tallerion {

// The window out of full screen: as large as it has always been (960 x 720) where the screen
// has room, otherwise the largest 4:3 that fits the display's usable area (what panels and
// docks leave free) with room above it for the window manager's title bar; centred in that
// area, title bar included. On a screen too small even for that, it is the usable area's
// size.
inline constexpr int kTitleBarRoom = 40;
Rect FitWindow(Rect usable, int title_bar = kTitleBarRoom);

}  // namespace tallerion
