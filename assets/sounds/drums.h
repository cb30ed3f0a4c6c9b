// Percussion and noise effects: pitch-swept sines and filtered noise from a seeded generator.
#pragma once

#include <cstdint>

#include "audio.h"

namespace synth {

enum class Drum {
  kKick,
  kSnare,
  kClosedHat,
  kOpenHat,
  kRim,  // short woody tick: the clock of the thinking music
  kCrash,
  kBoom,  // deep cinematic impact
};

Stereo RenderDrum(Drum drum, std::uint64_t seed);

// Timpani tuned to `midi`.
Stereo RenderTimpani(double midi, std::uint64_t seed);

// Band-passed noise whose centre travels from `from_hz` to `to_hz`; `swell` makes it grow louder
// towards its end (a riser) instead of fading (a whoosh past the ear).
Stereo RenderSweep(double seconds, double from_hz, double to_hz, bool swell, std::uint64_t seed);

// A laser-like zap: a buzzy tone diving from `from_midi` to `to_midi` with a burst of noise.
Stereo RenderZap(double seconds, double from_midi, double to_midi, std::uint64_t seed);

// Many voices murmuring: noise through slowly wandering vowel-like band-passes.
Stereo RenderCrowd(double seconds, std::uint64_t seed);

}  // namespace synth
