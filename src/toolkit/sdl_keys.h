#pragma once

#include <SDL.h>

#include "toolkit/input_event.h"

namespace tallerion {

// The toolkit's key for an SDL key code (layout-aware), or Key::Unknown.
Key KeyFromSdl(SDL_Keycode code);
Modifiers ModifiersFromSdl(Uint16 mod);

}  // namespace tallerion
