// Amplitude and filter envelopes, evaluated at a time in seconds from the note's start.
#pragma once

namespace synth {

struct Adsr {
  double attack = 0.01;  // linear rise to full level
  double decay = 0.2;    // time to settle (close) to the sustain level
  double sustain = 0.7;  // level while the note is held
  double release = 0.3;  // fall to exactly zero after the note is let go
};

// Level of an envelope at time t of a note held for `hold` seconds; zero after hold + release.
double AdsrLevel(const Adsr& env, double t, double hold);

// Percussive envelope: short linear attack, then exponential decay with time constant `tau`.
double Strike(double t, double attack, double tau);

// Smooth fade factor: 0 at x <= 0, 1 at x >= 1, raised cosine between.
double SmoothStep(double x);

}  // namespace synth
