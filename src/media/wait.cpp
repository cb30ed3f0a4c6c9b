#include "media/wait.h"

namespace tallerion {

void Wait(EventLoop& loop, float seconds) {
  if (!(seconds > 0.0f))
    return;
  loop.RunUntil(loop.platform().Now() + static_cast<double>(seconds));
}

}  // namespace tallerion
