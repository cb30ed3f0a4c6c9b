// The last stage before a file is written: level every sound to the same loudness, keep peaks
// below the ceiling, and make the edges silent.
#pragma once

#include "audio.h"

namespace synth {

// Loudness measure shared by all the sounds (the tests use the same definition):
// the mean square of both channels over 100 ms blocks; blocks more than 20 dB below the loudest
// block are left out, so silence and fading tails do not count; the result is in dBFS
// (a full-scale sine reads -3 dB).
double GatedRmsDb(const Stereo& audio);
double PeakDb(const Stereo& audio);

inline constexpr double kTargetLoudnessDb = -18.0;
inline constexpr double kCeilingDb = -1.5;

// Brings `audio` to kTargetLoudnessDb with a look-ahead limiter holding peaks under kCeilingDb.
// A loop gets a silent seam (a few milliseconds dipped to zero where its end meets its start) and
// its limiter wraps round; a one-shot fades in over its first two milliseconds.
void Master(Stereo& audio, bool loop);

}  // namespace synth
