#include "filters.h"

#include <algorithm>
#include <cmath>

#include "audio.h"

namespace synth {

void Svf::Tune(double cutoff_hz, double resonance) {
  // A step of a thousandth (under two cents) is far below what an ear can follow in a sweep.
  if (std::fabs(cutoff_hz - cutoff_) <= 0.001 * cutoff_ && resonance == resonance_) {
    return;
  }
  cutoff_ = cutoff_hz;
  resonance_ = resonance;
  const double fc = std::clamp(cutoff_hz, 10.0, 0.45 * kSampleRate);
  const double g = std::tan(kPi * fc / kSampleRate);
  k_ = 2.0 - 1.9 * std::clamp(resonance, 0.0, 1.0);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

SvfOut Svf::Process(float x, double cutoff_hz, double resonance) {
  Tune(cutoff_hz, resonance);
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  const double high = x - k_ * v1 - v2;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(high)};
}

void HighPass(std::vector<float>& channel, double cutoff_hz) {
  Svf filter;
  for (float& sample : channel) {
    sample = filter.High(sample, cutoff_hz, 0.3);
  }
}

void LowPass(std::vector<float>& channel, double cutoff_hz) {
  Svf filter;
  for (float& sample : channel) {
    sample = filter.Low(sample, cutoff_hz, 0.3);
  }
}

}  // namespace synth
