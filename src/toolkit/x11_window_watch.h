#pragma once

#include <SDL.h>

namespace tallerion {

// On the x11 video driver, watches for the game's window being destroyed from outside (by a tool,
// or a window manager that crashed) and for the display connection being lost. Xlib's own
// handlers would print a page of X errors and exit, or exit from the middle of a request;
// instead, errors about the destroyed window are passed over so the game can end as if closed,
// and a lost connection ends it with one line. On other drivers it does nothing.
//
// It must be made before SDL's video system starts and go after it has quit: SDL puts its own
// error handler over ours, passes on what it does not handle, and gives ours back before it
// closes its connections, which reads their last errors about a window already gone.
class X11WindowWatch {
 public:
  X11WindowWatch();
  ~X11WindowWatch();
  X11WindowWatch(const X11WindowWatch&) = delete;
  X11WindowWatch& operator=(const X11WindowWatch&) = delete;

  // The window to watch, if it is on the x11 driver.
  void Watch(SDL_Window* window);
  // True when the event is the window system's word that the window was destroyed.
  bool SaysDestroyed(const SDL_Event& event);
  // True once the window is known to be gone: its destruction was seen, or a request about it
  // failed for want of it.
  bool WindowGone() const;
};

}  // namespace tallerion
