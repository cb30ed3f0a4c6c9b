#pragma once

#include "toolkit/event_loop.h"

namespace tallerion {

// Pauses the calling step for the given seconds of the monotonic clock while events go on
// being dispatched; handlers run nested inside it. Zero or less returns at once without
// dispatching anything.
void Wait(EventLoop& loop, float seconds);

}  // namespace tallerion
