#include "oscillators.h"

#include <cmath>

#include "audio.h"

namespace synth {
namespace {

// Polynomial correction around a discontinuity of a naive waveform; keeps aliasing low.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillator::Advance(double hz) {
  const double dt = hz / kSampleRate;
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return dt;
}

float Oscillator::Sine(double hz) {
  const double value = std::sin(kTwoPi * phase_);
  Advance(hz);
  return static_cast<float>(value);
}

float Oscillator::Saw(double hz) {
  const double dt = hz / kSampleRate;
  const double value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
  Advance(hz);
  return static_cast<float>(value);
}

float Oscillator::Pulse(double hz, double width) {
  const double dt = hz / kSampleRate;
  double value = phase_ < width ? 1.0 : -1.0;
  value += PolyBlep(phase_, dt);
  double shifted = phase_ + 1.0 - width;
  shifted -= std::floor(shifted);
  value -= PolyBlep(shifted, dt);
  Advance(hz);
  return static_cast<float>(value);
}

}  // namespace synth
