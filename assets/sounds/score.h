// A piece being composed: notes and hits placed on a beat grid, mixed through shared effects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "audio.h"
#include "drums.h"
#include "effects.h"
#include "rng.h"
#include "voices.h"

namespace synth {

// Where a sound sits in the mix.
struct Place {
  float pan = 0.0f;     // -1 left .. +1 right
  float reverb = 0.2f;  // send to the hall
  float delay = 0.0f;   // send to the echo
};

struct Room {
  ReverbSettings reverb;
  float reverb_level = 1.0f;
  double delay_beats = 0.75;
  double delay_feedback = 0.35;
};

class Score {
 public:
  // `beats` is the length of the piece; sounds may ring past it.
  Score(double bpm, double beats, std::uint64_t seed);

  double Seconds(double beats) const { return beats * 60.0 / bpm_; }

  void Note(Instrument instrument, double beat, double beats, double midi, float gain,
            Place place = {}, double bend = 0.0);
  void Chord(Instrument instrument, double beat, double beats, std::span<const int> midis,
             float gain, Place place = {});
  void Chord(Instrument instrument, double beat, double beats, std::initializer_list<int> midis,
             float gain, Place place = {}) {
    Chord(instrument, beat, beats, std::span<const int>(midis.begin(), midis.size()), gain, place);
  }
  void Hit(Drum drum, double beat, float gain, Place place = {});
  void Sound(const Stereo& sound, double beat, float gain, Place place = {});
  std::uint64_t NextSeed() { return seeds_.Next(); }

  // The mix, exactly one loop long, its tail wrapped onto its head.
  Stereo Loop(const Room& room);
  // The mix cut to the piece's length, the last moment faded to silence.
  Stereo OneShot(const Room& room);

 private:
  Stereo Mixdown(const Room& room) const;
  // A loudness factor within 1 +- spread.
  float Feel(float spread);

  double bpm_;
  std::size_t length_;
  Stereo dry_;
  Stereo reverb_send_;
  Stereo delay_send_;
  SplitMix64 seeds_;
};

}  // namespace synth
