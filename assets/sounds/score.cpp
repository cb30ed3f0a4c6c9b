#include "score.h"

#include <algorithm>
#include <cmath>

#include "envelope.h"
#include "filters.h"

namespace synth {
namespace {

// Room for releases, echoes and the reverb tail after the last beat (the longest hall falls by
// 60 dB in under three seconds).
constexpr double kTailSeconds = 4.0;

}  // namespace

Score::Score(double bpm, double beats, std::uint64_t seed)
    : bpm_(bpm),
      length_(ToFrames(beats * 60.0 / bpm)),
      dry_(length_ + ToFrames(kTailSeconds)),
      reverb_send_(dry_.Frames()),
      delay_send_(dry_.Frames()),
      seeds_(seed) {}

void Score::Note(Instrument instrument, double beat, double beats, double midi, float gain,
                 Place place, double bend) {
  const NoteSpec spec{.hold = Seconds(beats), .midi = midi, .bend = bend, .seed = NextSeed()};
  Sound(RenderNote(instrument, spec), beat, gain * Feel(0.06f), place);
}

void Score::Chord(Instrument instrument, double beat, double beats, std::span<const int> midis,
                  float gain, Place place) {
  // Chord tones a little apart in the stereo field, lower notes left, so the voicing opens up.
  const float count = static_cast<float>(midis.size());
  float index = 0.0f;
  for (int midi : midis) {
    Place tone = place;
    if (count > 1.0f) {
      tone.pan = std::clamp(place.pan + 0.5f * (index / (count - 1.0f) - 0.5f), -1.0f, 1.0f);
    }
    Note(instrument, beat, beats, midi, gain, tone);
    index += 1.0f;
  }
}

void Score::Hit(Drum drum, double beat, float gain, Place place) {
  Sound(RenderDrum(drum, NextSeed()), beat, gain * Feel(0.12f), place);
}

void Score::Sound(const Stereo& sound, double beat, float gain, Place place) {
  const std::size_t start = ToFrames(Seconds(beat));
  const float left_gain = gain * PanLeft(place.pan) * std::sqrt(2.0f);
  const float right_gain = gain * PanRight(place.pan) * std::sqrt(2.0f);
  const std::size_t end = std::min(dry_.Frames(), start + sound.Frames());
  for (std::size_t i = start; i < end; ++i) {
    const float left = left_gain * sound.left[i - start];
    const float right = right_gain * sound.right[i - start];
    dry_.left[i] += left;
    dry_.right[i] += right;
    reverb_send_.left[i] += place.reverb * left;
    reverb_send_.right[i] += place.reverb * right;
    delay_send_.left[i] += place.delay * left;
    delay_send_.right[i] += place.delay * right;
  }
}

float Score::Feel(float spread) {
  // Players never strike two notes quite alike; the spread comes from the score's own seed, so it
  // is the same on every build.
  return 1.0f + spread * seeds_.Noise();
}

Stereo Score::Mixdown(const Room& room) const {
  Stereo mix = dry_;
  const DelaySettings delay{.seconds = Seconds(room.delay_beats), .feedback = room.delay_feedback};
  Stereo echoes = PingPongDelay(delay_send_, delay);
  MixInto(mix, echoes);
  // The echoes go through the hall too, so they sit in the same space.
  Stereo hall_send = reverb_send_;
  MixInto(hall_send, echoes, 0.4f);
  MixInto(mix, Reverb(hall_send, room.reverb), room.reverb_level);
  HighPass(mix.left, 28.0);
  HighPass(mix.right, 28.0);
  return mix;
}

Stereo Score::Loop(const Room& room) {
  Stereo mix = Mixdown(room);
  FoldLoop(mix, length_);
  return mix;
}

Stereo Score::OneShot(const Room& room) {
  // What would sound after the end is cut anyway, so the effects need not run over it.
  for (Stereo* bus : {&dry_, &reverb_send_, &delay_send_}) {
    bus->Resize(length_);
  }
  Stereo mix = Mixdown(room);
  const std::size_t fade = std::min(length_, ToFrames(0.25));
  for (std::size_t i = 0; i < fade; ++i) {
    const auto gain =
        static_cast<float>(SmoothStep(static_cast<double>(i) / static_cast<double>(fade)));
    mix.left[length_ - 1 - i] *= gain;
    mix.right[length_ - 1 - i] *= gain;
  }
  return mix;
}

}  // namespace synth
