#include "toolkit/window_handle.h"

// Apart from the platform: the X11 headers that SDL_syswm.h brings define names such as Expose.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tallerion {

std::string PortalWindowHandle(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11)
    return {};
  char handle[32];
  SDL_snprintf(handle, sizeof handle, "x11:%lx", static_cast<unsigned long>(info.info.x11.window));
  return handle;
}

void NameWindowPlainly(SDL_Window* window, const std::string& title) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11)
    return;
  // UTF-8 to Latin-1: one or two bytes a letter up to U+00FF.
  std::string latin1;
  for (std::size_t i = 0; i < title.size(); ++i) {
    const auto byte = static_cast<unsigned char>(title[i]);
    if (byte < 0x80) {
      latin1 += static_cast<char>(byte);
    } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < title.size()) {
      const auto next = static_cast<unsigned char>(title[++i]);
      latin1 += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
    } else {
      return;
    }
  }
  XChangeProperty(info.info.x11.display, info.info.x11.window, XA_WM_NAME, XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(latin1.data()),
                  static_cast<int>(latin1.size()));
  XFlush(info.info.x11.display);
}

}  // namespace tallerion
