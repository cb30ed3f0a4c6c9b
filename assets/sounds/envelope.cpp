#include "envelope.h"

#include <algorithm>
#include <cmath>

#include "audio.h"

namespace synth {
namespace {

double HeldLevel(const Adsr& env, double t) {
  if (t < env.attack) {
    return t / env.attack;
  }
  // Four time constants within `decay` leave under 2% of the way to go.
  const double k = env.decay > 0.0 ? std::exp(-4.0 * (t - env.attack) / env.decay) : 0.0;
  return env.sustain + (1.0 - env.sustain) * k;
}

}  // namespace

double AdsrLevel(const Adsr& env, double t, double hold) {
  if (t < 0.0) {
    return 0.0;
  }
  if (t < hold) {
    return HeldLevel(env, t);
  }
  const double x = (t - hold) / env.release;
  if (x >= 1.0) {
    return 0.0;
  }
  // An exponential fall, bent down so it lands exactly on zero: no click at the note's end.
  return HeldLevel(env, hold) * std::exp(-4.0 * x) * (1.0 - x);
}

double Strike(double t, double attack, double tau) {
  if (t < 0.0) {
    return 0.0;
  }
  if (t < attack) {
    return t / attack;
  }
  return std::exp(-(t - attack) / tau);
}

double SmoothStep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(kPi * x);
}

}  // namespace synth
