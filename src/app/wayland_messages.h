#pragma once

namespace tallerion {

// Stops libwayland-client from writing its own lines to standard error. SDL asks it for a
// Wayland display when X11 has none, and without XDG_RUNTIME_DIR it prints a line beside the
// game's own message about the missing display; a display lost later is the game's to report.
void SilenceWaylandMessages();

}  // namespace tallerion
