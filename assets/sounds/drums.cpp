#include "drums.h"

#include <array>
#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "oscillators.h"
#include "rng.h"

namespace synth {
namespace {

Stereo Mono(std::size_t frames) {
  return Stereo(frames);
}

void Put(Stereo& out, std::size_t i, double value) {
  out.left[i] = static_cast<float>(value);
  out.right[i] = static_cast<float>(value);
}

Stereo Kick(std::uint64_t seed) {
  SplitMix64 rng(seed);
  Svf click_filter;
  Oscillator body;
  Stereo out = Mono(ToFrames(0.55));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double hz = 47.0 + 115.0 * std::exp(-t / 0.04);
    const double tone =
        body.Sine(hz) * Strike(t, 0.001, 0.22) * (1.0 - SmoothStep((t - 0.4) / 0.15));
    const double click = click_filter.Band(rng.Noise(), 3000.0, 0.3) * Strike(t, 0.0005, 0.004);
    Put(out, i, std::tanh(1.6 * tone) * 0.9 + 0.25 * click);
  }
  return out;
}

Stereo Snare(std::uint64_t seed) {
  SplitMix64 rng(seed);
  Svf noise_filter;
  Oscillator low;
  Oscillator high;
  Stereo out = Mono(ToFrames(0.4));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double fade = 1.0 - SmoothStep((t - 0.3) / 0.1);
    const double tone = (0.6 * low.Sine(185.0) + 0.4 * high.Sine(330.0)) * Strike(t, 0.001, 0.06);
    const SvfOut n = noise_filter.Process(rng.Noise(), 4200.0, 0.1);
    const double rattle = (0.7 * n.band + 0.5 * n.high) * Strike(t, 0.001, 0.13);
    Put(out, i, fade * (0.7 * tone + 0.9 * rattle));
  }
  return out;
}

Stereo Hat(std::uint64_t seed, double tau, double seconds) {
  SplitMix64 rng(seed);
  Svf high_filter;
  Svf band_filter;
  Stereo out = Mono(ToFrames(seconds));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double fade = 1.0 - SmoothStep((t - 0.75 * seconds) / (0.25 * seconds));
    const float noise = rng.Noise();
    const double s =
        0.6 * high_filter.High(noise, 7500.0) + 0.5 * band_filter.Band(noise, 10500.0, 0.5);
    Put(out, i, fade * s * Strike(t, 0.0008, tau));
  }
  return out;
}

Stereo Rim(std::uint64_t seed) {
  SplitMix64 rng(seed);
  Svf filter;
  Oscillator tone;
  Stereo out = Mono(ToFrames(0.08));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double fade = 1.0 - SmoothStep((t - 0.05) / 0.03);
    const double s = 0.7 * tone.Sine(1750.0) + 0.6 * filter.Band(rng.Noise(), 2600.0, 0.7);
    Put(out, i, fade * s * Strike(t, 0.0005, 0.012));
  }
  return out;
}

Stereo Crash(std::uint64_t seed) {
  // Each side gets its own noise so the cymbal spreads wide.
  SplitMix64 rng_left(seed);
  SplitMix64 rng_right(seed ^ 0x5bd1e995ull);
  Svf left_filter;
  Svf right_filter;
  Stereo out(ToFrames(2.6));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double level = Strike(t, 0.002, 0.55) * (1.0 - SmoothStep((t - 2.0) / 0.6));
    const double shimmer = 1.0 + 0.15 * std::sin(kTwoPi * 7.0 * t);
    out.left[i] = static_cast<float>(level * shimmer * left_filter.High(rng_left.Noise(), 4200.0));
    out.right[i] =
        static_cast<float>(level * shimmer * right_filter.High(rng_right.Noise(), 4200.0));
  }
  return out;
}

Stereo Boom(std::uint64_t seed) {
  SplitMix64 rng(seed);
  Svf rumble_filter;
  Oscillator body;
  Stereo out = Mono(ToFrames(2.2));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double hz = 34.0 + 60.0 * std::exp(-t / 0.09);
    const double fade = 1.0 - SmoothStep((t - 1.6) / 0.6);
    const double tone = std::tanh(1.8 * body.Sine(hz)) * Strike(t, 0.002, 0.6);
    const double rumble = rumble_filter.Low(rng.Noise(), 300.0) * Strike(t, 0.002, 0.25);
    Put(out, i, fade * (0.85 * tone + 0.8 * rumble));
  }
  return out;
}

}  // namespace

Stereo RenderDrum(Drum drum, std::uint64_t seed) {
  switch (drum) {
    case Drum::kKick:
      return Kick(seed);
    case Drum::kSnare:
      return Snare(seed);
    case Drum::kClosedHat:
      return Hat(seed, 0.025, 0.12);
    case Drum::kOpenHat:
      return Hat(seed, 0.16, 0.5);
    case Drum::kRim:
      return Rim(seed);
    case Drum::kCrash:
      return Crash(seed);
    case Drum::kBoom:
      return Boom(seed);
  }
  return {};
}

Stereo RenderTimpani(double midi, std::uint64_t seed) {
  SplitMix64 rng(seed);
  Svf mallet_filter;
  std::array<Oscillator, 3> partials;
  constexpr std::array<double, 3> kRatio = {1.0, 1.505, 1.995};
  constexpr std::array<double, 3> kLevel = {1.0, 0.45, 0.25};
  Stereo out = Mono(ToFrames(1.8));
  const double base = MidiToHz(midi);
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double hz = base * (1.0 + 0.04 * std::exp(-t / 0.05));
    double tone = 0.0;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      tone += kLevel[p] * partials[p].Sine(hz * kRatio[p]) *
              std::exp(-t * (1.0 + 1.5 * static_cast<double>(p)) / 0.7);
    }
    const double mallet = mallet_filter.Low(rng.Noise(), 900.0) * Strike(t, 0.001, 0.03);
    const double fade = 1.0 - SmoothStep((t - 1.4) / 0.4);
    Put(out, i, fade * Strike(t, 0.002, 10.0) * (0.6 * tone + 1.2 * mallet));
  }
  return out;
}

Stereo RenderSweep(double seconds, double from_hz, double to_hz, bool swell, std::uint64_t seed) {
  SplitMix64 rng_left(seed);
  SplitMix64 rng_right(seed ^ 0x9e3779b9ull);
  Svf left_filter;
  Svf right_filter;
  Stereo out(ToFrames(seconds));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double x = ToSeconds(i) / seconds;
    const double hz = from_hz * std::pow(to_hz / from_hz, x);
    const double level = swell ? x * x * (1.0 - SmoothStep((x - 0.94) / 0.06))
                               : SmoothStep(x / 0.35) * (1.0 - SmoothStep((x - 0.35) / 0.65));
    out.left[i] = static_cast<float>(level * left_filter.Band(rng_left.Noise(), hz, 0.55));
    out.right[i] =
        static_cast<float>(level * right_filter.Band(rng_right.Noise(), hz * 1.06, 0.55));
  }
  return out;
}

Stereo RenderZap(double seconds, double from_midi, double to_midi, std::uint64_t seed) {
  SplitMix64 rng(seed);
  Oscillator tone;
  Svf tone_filter;
  Svf noise_filter;
  Stereo out = Mono(ToFrames(seconds));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    const double x = t / seconds;
    const double hz = MidiToHz(from_midi + (to_midi - from_midi) * (1.0 - std::exp(-4.0 * x)));
    const double level = Strike(t, 0.003, seconds * 0.4) * (1.0 - SmoothStep((x - 0.7) / 0.3));
    const double buzz = tone_filter.Low(tone.Saw(hz), hz * 4.0, 0.5);
    const double hiss = noise_filter.Band(rng.Noise(), hz * 2.0, 0.4) * std::exp(-t / 0.05);
    Put(out, i, level * (0.8 * buzz + 0.6 * hiss));
  }
  return out;
}

Stereo RenderCrowd(double seconds, std::uint64_t seed) {
  constexpr std::size_t kVoices = 6;
  SplitMix64 rng(seed);
  struct Talker {
    Svf left;
    Svf right;
    double centre;
    double rate;
    double phase;
    double pan;
  };
  std::array<Talker, kVoices> talkers{};
  for (Talker& talker : talkers) {
    talker.centre = 500.0 + 900.0 * rng.Unit();
    talker.rate = 2.0 + 3.0 * rng.Unit();
    talker.phase = rng.Unit();
    talker.pan = 2.0 * rng.Unit() - 1.0;
  }
  Svf left_muffle;
  Svf right_muffle;
  Stereo out(ToFrames(seconds));
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = ToSeconds(i);
    double left = 0.0;
    double right = 0.0;
    for (Talker& talker : talkers) {
      // Syllables: the loudness and the vowel of each talker rise and fall a few times a second.
      const double syllable = 0.5 + 0.5 * std::sin(kTwoPi * (talker.rate * t + talker.phase));
      const double vowel = talker.centre * (1.0 + 0.3 * syllable);
      const float noise = rng.Noise();
      left += syllable * (0.6 - 0.4 * talker.pan) * talker.left.Band(noise, vowel, 0.75);
      right += syllable * (0.6 + 0.4 * talker.pan) * talker.right.Band(noise, vowel * 1.03, 0.75);
    }
    const double level = 0.5 * SmoothStep(t / 0.4) * (1.0 - SmoothStep((t - seconds + 0.6) / 0.6));
    // A room full of people is heard through its walls: no hiss above the voices.
    out.left[i] = static_cast<float>(level * left_muffle.Low(static_cast<float>(left), 2200.0));
    out.right[i] = static_cast<float>(level * right_muffle.Low(static_cast<float>(right), 2200.0));
  }
  return out;
}

}  // namespace synth
