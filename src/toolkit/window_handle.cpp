#include "toolkit/window_handle.h"

// Apart from the platform: the X11 headers that SDL_syswm.h brings define names such as Expose.
#include <SDL_syswm.h>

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

}  // namespace tallerion
