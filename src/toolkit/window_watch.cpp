#include "toolkit/window_watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <string>

namespace tallerion {

namespace {

// Xlib's handlers take no context of their own, so what they need lives here; there is only
// ever one game window.
struct Watched {
  Window window = 0;
  bool gone = false;
  XErrorHandler previous = nullptr;
  XIOErrorHandler previous_io = nullptr;
};
Watched watched;

int OnError(Display* display, XErrorEvent* error) {
  // SDL talks about the window over more than one connection (waking its event wait goes over
  // a second one), so any connection's error about it counts.
  if (watched.window != 0 && error->resourceid == watched.window) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
      watched.gone = true;
    // Once the window is gone, every request about it fails; none of that is worth a word.
    if (watched.gone)
      return 0;
  }
  return watched.previous != nullptr ? watched.previous(display, error) : 0;
}

// Xlib ends the process when this returns; it must not return.
[[noreturn]] int OnIoError(Display*) {
  WindowWatch::EndForLostConnection();
}

}  // namespace

WindowWatch::WindowWatch() {
  watched = Watched{};
  watched.previous = XSetErrorHandler(OnError);
  watched.previous_io = XSetIOErrorHandler(OnIoError);
}

WindowWatch::~WindowWatch() {
  XSetErrorHandler(watched.previous);
  XSetIOErrorHandler(watched.previous_io);
  watched = Watched{};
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

bool WindowWatch::ConnectionLost() const {
  return wayland_ != nullptr && wl_display_get_error(wayland_) != 0;
}

void WindowWatch::EndForLostConnection() {
  const std::string line =
      std::string(program_invocation_short_name) + ": the connection to the display was lost.\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  _exit(1);
}

}  // namespace tallerion
