#pragma once

namespace tallerion {

// Stops alsa-lib from writing its own error lines to standard error. On a machine without a
// sound card it prints eight of them on every start, though the game then simply plays
// silently, which is all a player needs to know.
void SilenceAlsaMessages();

}  // namespace tallerion
