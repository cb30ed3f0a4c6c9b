// Band-limited oscillators (PolyBLEP) and a sine, each keeping its own phase so the pitch may
// glide.
#pragma once

namespace synth {

class Oscillator {
 public:
  explicit Oscillator(double phase = 0.0) : phase_(phase) {}

  float Sine(double hz);
  float Saw(double hz);
  // Pulse with duty cycle `width` (0.5 is a square).
  float Pulse(double hz, double width = 0.5);

 private:
  double Advance(double hz);
  double phase_;
};

}  // namespace synth
