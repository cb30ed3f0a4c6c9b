#include "voices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "oscillators.h"
#include "rng.h"

namespace synth {
namespace {

double PitchAt(const NoteSpec& note, double t) {
  return note.midi + note.bend * SmoothStep(note.hold > 0.0 ? t / note.hold : 1.0);
}

double Cents(double cents) {
  return std::exp(cents * (std::log(2.0) / 1200.0));
}

// Frequency at time t; the power is only taken while the pitch actually moves.
class PitchTrack {
 public:
  explicit PitchTrack(const NoteSpec& note) : note_(note), steady_(MidiToHz(note.midi)) {}
  double Hz(double t) const { return note_.bend == 0.0 ? steady_ : MidiToHz(PitchAt(note_, t)); }

 private:
  const NoteSpec& note_;
  double steady_;
};

Stereo Allocate(const NoteSpec& note, const Adsr& env) {
  return Stereo(ToFrames(note.hold + env.release));
}

struct PadShape {
  Adsr env;
  double brightness;  // cutoff as a multiple of the note's frequency
  double detune;      // cents between the outer unison voices and the centre
  double vibrato;     // cents
};

// Five saws spread in pitch and across the stereo field, each side through its own low-pass.
Stereo RenderPad(const NoteSpec& note, const PadShape& shape) {
  constexpr std::array<double, 5> kSpread = {-1.0, -0.45, 0.0, 0.5, 1.0};
  SplitMix64 rng(note.seed);
  std::array<Oscillator, 5> voices = {Oscillator(rng.Unit()), Oscillator(rng.Unit()),
                                      Oscillator(rng.Unit()), Oscillator(rng.Unit()),
                                      Oscillator(rng.Unit())};
  const double lfo_rate = 4.6 + rng.Unit();
  std::array<double, 5> ratios{};
  for (std::size_t v = 0; v < ratios.size(); ++v) {
    ratios[v] = Cents(shape.detune * kSpread[v]);
  }
  Stereo out = Allocate(note, shape.env);
  Svf left_filter;
  Svf right_filter;
  const PitchTrack pitch(note);
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double level = AdsrLevel(shape.env, t, note.hold);
    const double vibrato = shape.vibrato * std::min(1.0, t / 0.6) * std::sin(kTwoPi * lfo_rate * t);
    const double hz = pitch.Hz(t) * (shape.vibrato > 0.0 ? Cents(vibrato) : 1.0);
    double left = 0.0;
    double right = 0.0;
    for (std::size_t v = 0; v < voices.size(); ++v) {
      const double s = voices[v].Saw(hz * ratios[v]);
      left += s * (0.6 - 0.4 * kSpread[v]);
      right += s * (0.6 + 0.4 * kSpread[v]);
    }
    const double cutoff = std::min(9000.0, hz * shape.brightness * (0.55 + 0.45 * level));
    out.left[i] =
        static_cast<float>(0.28 * level * left_filter.Low(static_cast<float>(left), cutoff));
    out.right[i] =
        static_cast<float>(0.28 * level * right_filter.Low(static_cast<float>(right), cutoff));
  }
  return out;
}

Stereo RenderLead(const NoteSpec& note) {
  const Adsr env{0.008, 0.35, 0.75, 0.18};
  SplitMix64 rng(note.seed);
  Oscillator a(rng.Unit());
  Oscillator b(rng.Unit());
  Oscillator sub(rng.Unit());
  Svf left_filter;
  Svf right_filter;
  Stereo out = Allocate(note, env);
  const PitchTrack pitch(note);
  const double flat = Cents(-7.0);
  const double sharp = Cents(7.0);
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double level = AdsrLevel(env, t, note.hold);
    const double vibrato = 14.0 * SmoothStep((t - 0.2) / 0.4) * std::sin(kTwoPi * 5.4 * t);
    const double hz = pitch.Hz(t) * Cents(vibrato);
    const float sa = a.Saw(hz * flat);
    const float sb = b.Saw(hz * sharp);
    const float ss = sub.Pulse(hz * 0.5, 0.5);
    const double cutoff = std::min(7000.0, hz * (2.5 + 6.0 * Strike(t, 0.004, 0.18)));
    const float left = left_filter.Low(0.55f * sa + 0.3f * sb + 0.25f * ss, cutoff, 0.35);
    const float right = right_filter.Low(0.3f * sa + 0.55f * sb + 0.25f * ss, cutoff, 0.35);
    out.left[i] = static_cast<float>(0.6 * level * left);
    out.right[i] = static_cast<float>(0.6 * level * right);
  }
  return out;
}

Stereo RenderBass(const NoteSpec& note) {
  const Adsr env{0.004, 0.3, 0.7, 0.08};
  Oscillator saw;
  Oscillator sine;
  Svf filter;
  Stereo out = Allocate(note, env);
  const PitchTrack pitch(note);
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double hz = pitch.Hz(t);
    const double cutoff = 110.0 + hz + 1300.0 * Strike(t, 0.002, 0.09);
    const double s = filter.Low(saw.Saw(hz), cutoff, 0.4) * 0.55 + sine.Sine(hz) * 0.6;
    const auto value = static_cast<float>(AdsrLevel(env, t, note.hold) * s);
    out.left[i] = value;
    out.right[i] = value;
  }
  return out;
}

// FM: a carrier phase-modulated by a partner at `ratio` times its pitch, the index decaying.
Stereo RenderFm(const NoteSpec& note, double ratio, double index, double index_tau, double tau,
                double tremolo) {
  const Adsr gate{0.002, 0.0, 1.0, 0.35};
  Stereo out = Allocate(note, gate);
  double carrier = 0.0;
  double modulator = 0.0;
  double shimmer = 0.0;
  const PitchTrack pitch(note);
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double hz = pitch.Hz(t);
    // Fewer sidebands on high notes keep the bell sweet and below the Nyquist limit.
    const double brightness = std::min(1.0, std::sqrt(700.0 / hz));
    const double depth = brightness * (index * std::exp(-t / index_tau) + 0.15);
    double s = std::sin(kTwoPi * carrier + depth * std::sin(kTwoPi * modulator));
    s += 0.12 * std::exp(-t / 0.04) * std::sin(kTwoPi * shimmer);  // the attack's metallic tine
    carrier += hz / kSampleRate;
    modulator += ratio * hz / kSampleRate;
    shimmer += 7.0 * hz / kSampleRate;
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
    shimmer -= std::floor(shimmer);
    const double level = AdsrLevel(gate, t, note.hold) * Strike(t, 0.002, tau);
    const double sway = tremolo * std::sin(kTwoPi * 3.2 * t);
    out.left[i] = static_cast<float>(0.7 * level * s * (1.0 + sway));
    out.right[i] = static_cast<float>(0.7 * level * s * (1.0 - sway));
  }
  return out;
}

Stereo RenderBrass(const NoteSpec& note) {
  const Adsr env{0.03, 0.3, 0.8, 0.22};
  const Adsr swell{0.07, 0.45, 0.5, 0.22};
  const std::array<double, 3> ratios = {Cents(-9.0), 1.0, Cents(9.0)};
  SplitMix64 rng(note.seed);
  std::array<Oscillator, 3> voices = {Oscillator(rng.Unit()), Oscillator(rng.Unit()),
                                      Oscillator(rng.Unit())};
  Svf left_filter;
  Svf right_filter;
  Stereo out = Allocate(note, env);
  const PitchTrack pitch(note);
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    // Players land slightly flat and lip up to the note.
    const double scoop = t < 0.25 ? Cents(-30.0 * std::exp(-t / 0.03)) : 1.0;
    const double hz = pitch.Hz(t) * scoop;
    const double s0 = voices[0].Saw(hz * ratios[0]);
    const double s1 = voices[1].Saw(hz * ratios[1]);
    const double s2 = voices[2].Saw(hz * ratios[2]);
    const double cutoff = std::min(8000.0, hz * (1.3 + 5.5 * AdsrLevel(swell, t, note.hold)));
    const double level = AdsrLevel(env, t, note.hold);
    const auto left = static_cast<float>(0.6 * s0 + 0.45 * s1 + 0.2 * s2);
    const auto right = static_cast<float>(0.2 * s0 + 0.45 * s1 + 0.6 * s2);
    out.left[i] = static_cast<float>(0.55 * level * left_filter.Low(left, cutoff, 0.25));
    out.right[i] = static_cast<float>(0.55 * level * right_filter.Low(right, cutoff, 0.25));
  }
  return out;
}

Stereo RenderPluck(const NoteSpec& note) {
  const Adsr gate{0.002, 0.0, 1.0, 0.12};
  SplitMix64 rng(note.seed);
  Oscillator a(rng.Unit());
  Oscillator b(rng.Unit());
  Svf filter;
  Stereo out = Allocate(note, gate);
  const PitchTrack pitch(note);
  const double flat = Cents(-5.0);
  const double sharp = Cents(5.0);
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double hz = pitch.Hz(t);
    const float s = 0.5f * a.Pulse(hz * flat, 0.3) + 0.5f * b.Saw(hz * sharp);
    const double cutoff = hz * 1.2 + 5200.0 * Strike(t, 0.001, 0.07);
    const double level = AdsrLevel(gate, t, note.hold) * Strike(t, 0.002, 0.3);
    const auto value = static_cast<float>(0.6 * level * filter.Low(s, cutoff, 0.3));
    out.left[i] = value;
    out.right[i] = value;
  }
  return out;
}

}  // namespace

Stereo RenderNote(Instrument instrument, const NoteSpec& note) {
  switch (instrument) {
    case Instrument::kPad:
      return RenderPad(note, {{0.35, 1.2, 0.8, 0.9}, 4.0, 13.0, 0.0});
    case Instrument::kStrings:
      return RenderPad(note, {{0.6, 1.5, 0.85, 1.0}, 2.6, 8.0, 9.0});
    case Instrument::kLead:
      return RenderLead(note);
    case Instrument::kBass:
      return RenderBass(note);
    case Instrument::kBell:
      return RenderFm(note, 3.0, 1.8, 0.3, 1.1, 0.0);
    case Instrument::kEPiano:
      return RenderFm(note, 1.0, 1.6, 0.6, 1.6, 0.2);
    case Instrument::kBrass:
      return RenderBrass(note);
    case Instrument::kPluck:
      return RenderPluck(note);
  }
  return {};
}

}  // namespace synth
