#include "toolkit/window_watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>
#include <wayland-client.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace tallerion {

namespace {

// Xlib's handlers take no context of their own, so what they need lives here; there is only
// ever one game window. The handlers run on whichever thread reads a connection's errors (SDL
// talks to the display over more than one), so what they share is atomic.
struct Watched {
  std::atomic<Window> window = 0;
  std::atomic<bool> gone = false;
  XErrorHandler previous = nullptr;
  XIOErrorHandler previous_io = nullptr;
  // The line that says the display was lost, in the player's language; set before SDL starts.
  std::string lost_line;
};
Watched watched;

int OnError(Display* display, XErrorEvent* error) {
  // SDL talks about the window over more than one connection (waking its event wait goes over
  // a second one), so any connection's error about it counts.
  if (watched.window != 0 && error->resourceid == watched.window &&
      (error->error_code == BadWindow || error->error_code == BadDrawable))
    watched.gone = true;
  // Once the window is gone, requests about it and about what was made for it (its graphics
  // context, its frame buffer, the window manager's frame around it) fail; none of that is
  // worth a word, and the game is ending anyway.
  if (watched.gone)
    return 0;
  return watched.previous != nullptr ? watched.previous(display, error) : 0;
}

// Xlib ends the process when this returns; it must not return.
[[noreturn]] int OnIoError(Display*) {
  WindowWatch::EndForLostConnection();
}

}  // namespace

WindowWatch::WindowWatch(std::string lost_display_line) {
  watched.window = 0;
  watched.gone = false;
  watched.lost_line = std::move(lost_display_line);
  watched.previous = XSetErrorHandler(OnError);
  watched.previous_io = XSetIOErrorHandler(OnIoError);
}

WindowWatch::~WindowWatch() {
  XSetErrorHandler(watched.previous);
  XSetIOErrorHandler(watched.previous_io);
  watched.window = 0;
  watched.gone = false;
}

void WindowWatch::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE)
    return;
  if (info.subsystem == SDL_SYSWM_WAYLAND)
    wayland_ = info.info.wl.display;
  if (info.subsystem != SDL_SYSWM_X11)
    return;
  watched.window = info.info.x11.window;
  x11_ = info.info.x11.display;
  // The window's own X events come through SDL, among them the one that says it was destroyed.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool WindowWatch::SaysDestroyed(const SDL_Event& event) {
  if (watched.window == 0 || event.type != SDL_SYSWMEVENT ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != DestroyNotify || x.xdestroywindow.window != watched.window)
    return false;
  watched.gone = true;
  return true;
}

bool WindowWatch::WindowGone() const {
  return watched.gone;
}

bool WindowWatch::MakeSureOfWindow() {
  if (x11_ != nullptr && !watched.gone) {
    // A round trip: every event and error about the window up to now has come in, and a window
    // destroyed from outside fails the question (the error handler notes that it is gone).
    XWindowAttributes attributes;
    XGetWindowAttributes(x11_, watched.window, &attributes);
    XSync(x11_, False);
  }
  return !watched.gone;
}

bool WindowWatch::ConnectionLost() const {
  return wayland_ != nullptr && wl_display_get_error(wayland_) != 0;
}

void WindowWatch::EndForLostConnection() {
  const std::string line = watched.lost_line + "\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  _exit(1);
}

}  // namespace tallerion
