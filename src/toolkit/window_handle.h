#pragma once

#include <SDL.h>

#include <string>

namespace tallerion {

// The window as the desktop portal names a parent ("x11:1a00004"), so its dialogs come up in
// front of the game; empty where the window system gives no such name (Wayland needs a handle
// exported through a protocol SDL does not offer).
std::string PortalWindowHandle(SDL_Window* window);

}  // namespace tallerion
