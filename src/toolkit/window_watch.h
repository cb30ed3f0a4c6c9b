#pragma once

#include <SDL.h>

#include <string>

struct wl_display;
struct _XDisplay;

namespace tallerion {

// Watches for the ends of the game's window that SDL does not report as such. On the x11 driver:
// the window destroyed from outside (by a tool, or a window manager that crashed), and the
// display connection lost. Xlib's own handlers would print a page of X errors and exit, or exit
// from the middle of a request; instead, errors about the destroyed window are passed over so the
// game can end as if closed, and a lost connection ends it with one line. On the wayland driver:
// a compositor gone, which SDL reports as a plain quit.
//
// It must be made before SDL's video system starts and go after it has quit: SDL puts its own
// error handler over ours, passes on what it does not handle, and gives ours back before it
// closes its connections, which reads their last errors about a window already gone.
class WindowWatch {
 public:
  // The line that ends the program when the display is lost.
  explicit WindowWatch(std::string lost_display_line);
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  // The window to watch.
  void Watch(SDL_Window* window);
  // True when the event is the window system's word that the window was destroyed.
  bool SaysDestroyed(const SDL_Event& event);
  // True once the window is known to be gone: its destruction was seen, or a request about it
  // failed for want of it.
  bool WindowGone() const;
  // Asks the window system whether the window is still there, and returns false if it is
  // known to be gone. Tearing a window down that is gone makes SDL wait forever for the news
  // that it was hidden.
  bool MakeSureOfWindow();
  // True once the connection to a Wayland compositor has failed.
  bool ConnectionLost() const;
  // Says in one line that the display was lost and ends the program at once, unwinding nothing:
  // the window system's libraries are in no state to tidy up.
  [[noreturn]] static void EndForLostConnection();

 private:
  wl_display* wayland_ = nullptr;
  _XDisplay* x11_ = nullptr;
};

}  // namespace tallerion
