// A state-variable filter (trapezoidal, stays stable under fast cutoff sweeps) and whole-buffer
// helpers.
#pragma once

#include <vector>

namespace synth {

struct SvfOut {
  float low;
  float band;
  float high;
};

class Svf {
 public:
  // `resonance` 0 gives Q = 0.5; values towards 1 ring more.
  SvfOut Process(float x, double cutoff_hz, double resonance = 0.2);
  float Low(float x, double cutoff_hz, double resonance = 0.2) {
    return Process(x, cutoff_hz, resonance).low;
  }
  float High(float x, double cutoff_hz, double resonance = 0.2) {
    return Process(x, cutoff_hz, resonance).high;
  }
  float Band(float x, double cutoff_hz, double resonance = 0.2) {
    return Process(x, cutoff_hz, resonance).band;
  }

 private:
  void Tune(double cutoff_hz, double resonance);

  double ic1_ = 0.0;
  double ic2_ = 0.0;
  // Coefficients are recomputed only when the cutoff or resonance has moved audibly.
  double cutoff_ = -1.0;
  double resonance_ = -1.0;
  double k_ = 2.0;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
};

// Second-order high-pass of a whole channel, in place (takes out rumble and DC).
void HighPass(std::vector<float>& channel, double cutoff_hz);
// Second-order low-pass of a whole channel, in place.
void LowPass(std::vector<float>& channel, double cutoff_hz);

}  // namespace synth
