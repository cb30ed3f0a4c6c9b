#include "app/wayland_messages.h"

#include <wayland-client-core.h>

#include <cstdarg>

namespace tallerion {

namespace {

void Discard(const char* /*format*/, va_list /*arguments*/) {}

}  // namespace

void SilenceWaylandMessages() {
  wl_log_set_handler_client(Discard);
}

}  // namespace tallerion
