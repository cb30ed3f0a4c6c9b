// Time-based effects on whole buffers: a stereo reverb, a ping-pong delay, and loop folding.
#pragma once

#include <cstddef>

#include "audio.h"

namespace synth {

struct ReverbSettings {
  double size = 0.8;       // 0..1: longer tail
  double damping = 0.4;    // 0..1: darker tail
  double predelay = 0.02;  // seconds
};

// The wet signal of a Schroeder-Moorer reverb (parallel damped combs, then all-passes) fed by
// the mono sum of `send`.
Stereo Reverb(const Stereo& send, const ReverbSettings& settings);

struct DelaySettings {
  double seconds = 0.375;
  double feedback = 0.35;
  double tone_hz = 3500.0;  // low-pass in the feedback path: each repeat duller than the last
};

// The wet signal of a delay whose repeats bounce between left and right.
Stereo PingPongDelay(const Stereo& send, const DelaySettings& settings);

// Adds `from` into `into` from frame 0, scaled; `into` grows if needed.
void MixInto(Stereo& into, const Stereo& from, float gain = 1.0f);

// Makes a seamless loop of `loop_frames`: whatever rings past the loop's end (releases, echoes,
// reverb) is added back onto its start, as it would sound on the second time round.
void FoldLoop(Stereo& audio, std::size_t loop_frames);

}  // namespace synth
