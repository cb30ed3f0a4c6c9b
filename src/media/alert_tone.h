#pragma once

#include <cstdint>
#include <vector>

namespace tallerion {

// A short two-note chime as a complete WAV file in memory: what plays in place of a sound
// file that is missing or cannot be read.
std::vector<std::uint8_t> AlertToneWav();

}  // namespace tallerion
