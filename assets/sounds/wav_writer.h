// Writes 16-bit PCM stereo WAV files at 44.1 kHz.
#pragma once

#include <filesystem>

#include "audio.h"

namespace synth {

// Samples are rounded to the nearest step and clipped to the 16-bit range.
// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Stereo& audio);

}  // namespace synth
