// The last stage before a file is written: level every sound to the same loudness, keep peaks
// below the ceiling, and make the edges silent.
#pragma once

#include "audio.h"

namespace synth {

// Loudness measure shared by all the sounds (the tests use the same definition): both channels
// K-weighted as in ITU-R BS.1770 (a +4 dB shelf above 1.5 kHz and a high-pass at 38 Hz, so deep
// bass counts less and presence more, as the ear hears them); then the mean square of both
// channels over 100 ms blocks, leaving out blocks more than 20 dB below the loudest block so
// silence and fading tails do not count; in dB relative to full scale.
double LoudnessDb(const Stereo& audio);
double PeakDb(const Stereo& audio);

inline constexpr double kTargetLoudnessDb = -17.0;
inline constexpr double kCeilingDb = -1.5;

// Brings `audio` to kTargetLoudnessDb with a look-ahead limiter holding peaks under kCeilingDb.
// A loop gets a silent seam (a few milliseconds dipped to zero where its end meets its start) and
// its limiter wraps round; a one-shot fades in over its first two milliseconds.
void Master(Stereo& audio, bool loop);

}  // namespace synth
