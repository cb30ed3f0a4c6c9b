#pragma once

#include <SDL.h>

#include <string>

namespace tallerion {

// The window as the desktop portal names a parent ("x11:1a00004"), so its dialogs come up in
// front of the game; empty where the window system gives no such name (Wayland needs a handle
// exported through a protocol SDL does not offer).
std::string PortalWindowHandle(SDL_Window* window);

// On X11, gives the window's WM_NAME as the plain Latin-1 STRING that ICCCM asks for. Under a
// UTF-8 LC_CTYPE, SDL writes it in the locale's encoding, which tools reading WM_NAME as a
// STRING (xdotool, older pagers) cannot see; _NET_WM_NAME keeps the UTF-8 title. A title with
// letters beyond Latin-1 is left as SDL wrote it.
void NameWindowPlainly(SDL_Window* window, const std::string& title);

}  // namespace tallerion
