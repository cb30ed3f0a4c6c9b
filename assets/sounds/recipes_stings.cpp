// Musical stings played once: answers, the start of a game and the milestone questions.
#include <array>
#include <cmath>

#include "motif.h"
#include "recipes.h"

namespace synth {

Stereo CorrectSting() {
  // A quick climb up F major into a ringing brass chord with sparkles: bright and final.
  Score score(120.0, 6.0, 0x7A11E501);
  const Place bright{.reverb = 0.35f, .delay = 0.15f};
  constexpr std::array<int, 4> kClimb = {Pitch("F5"), Pitch("A5"), Pitch("C6"), Pitch("F6")};
  for (std::size_t i = 0; i < kClimb.size(); ++i) {
    const double at = 0.25 * static_cast<double>(i);
    score.Note(Instrument::kBell, at, 0.2, kClimb[i], 0.3f, bright);
    score.Note(Instrument::kPluck, at, 0.2, kClimb[i] - 12, 0.2f, bright);
  }
  score.Chord(Instrument::kBrass, 1.0, 1.8, {Pitch("F4"), Pitch("A4"), Pitch("C5"), Pitch("F5")},
              0.24f, {.reverb = 0.35f});
  score.Chord(Instrument::kPad, 1.0, 2.0, {Pitch("F4"), Pitch("C5"), Pitch("A5")}, 0.16f,
              {.reverb = 0.4f});
  score.Note(Instrument::kBass, 1.0, 1.8, Pitch("F2"), 0.4f);
  score.Sound(RenderTimpani(Pitch("F2"), score.NextSeed()), 1.0, 0.5f, {.reverb = 0.2f});
  score.Hit(Drum::kKick, 1.0, 0.5f);
  score.Hit(Drum::kCrash, 1.0, 0.12f, {.pan = 0.3f, .reverb = 0.3f});
  constexpr std::array<int, 5> kSparkle = {Pitch("C7"), Pitch("A6"), Pitch("F6"), Pitch("C7"),
                                           Pitch("F7")};
  for (std::size_t i = 0; i < kSparkle.size(); ++i) {
    score.Note(Instrument::kBell, 1.5 + 0.25 * static_cast<double>(i), 0.2, kSparkle[i], 0.1f,
               {.pan = i % 2 == 0 ? -0.5f : 0.5f, .reverb = 0.4f, .delay = 0.2f});
  }
  return score.OneShot({.reverb = {.size = 0.6}});
}

Stereo WrongSting() {
  // Three chords sinking a semitone at a time, the last one sagging further into a low thud.
  Score score(120.0, 6.0, 0x7A11E502);
  const Place brass{.reverb = 0.3f};
  constexpr std::array<std::array<int, 3>, 3> kSteps = {{
      {Pitch("A3"), Pitch("D4"), Pitch("F4")},
      {Pitch("Ab3"), Pitch("C#4"), Pitch("E4")},
      {Pitch("G3"), Pitch("C4"), Pitch("Eb4")},
  }};
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const double at = 0.6 * static_cast<double>(i);
    score.Chord(Instrument::kBrass, at, 0.45, kSteps[i], 0.26f, brass);
    score.Note(Instrument::kBass, at, 0.45, kSteps[i][0] - 24, 0.35f);
  }
  for (int midi : {Pitch("F#3"), Pitch("B3"), Pitch("D4")}) {
    score.Note(Instrument::kBrass, 1.8, 2.6, midi, 0.26f, brass, -3.0);
  }
  score.Note(Instrument::kBass, 1.8, 2.6, Pitch("D2"), 0.4f, {}, -3.0);
  score.Chord(Instrument::kStrings, 1.8, 2.4, {Pitch("D3"), Pitch("F3"), Pitch("A3")}, 0.14f,
              {.reverb = 0.4f});
  score.Hit(Drum::kBoom, 1.8, 0.55f, {.reverb = 0.15f});
  score.Sound(RenderTimpani(Pitch("D2"), score.NextSeed()), 1.8, 0.45f, {.reverb = 0.2f});
  return score.OneShot({.reverb = {.size = 0.55}});
}

Stereo FirstQuestionSting() {
  // A snare roll, then brass calls the motif and stops on its open second with a cymbal: begin!
  Score score(120.0, 7.6, 0x7A11E503);
  for (int i = 0; i < 8; ++i) {
    score.Hit(Drum::kSnare, 0.125 * i, 0.12f + 0.04f * static_cast<float>(i), {.reverb = 0.25f});
  }
  score.Sound(RenderTimpani(Pitch("A1"), score.NextSeed()), 0.0, 0.35f, {.reverb = 0.2f});
  score.Sound(RenderTimpani(Pitch("D2"), score.NextSeed()), 1.0, 0.5f, {.reverb = 0.2f});
  const Key key{Pitch("D5"), false};
  const PhraseStyle brass{.gain = 0.3f, .place = {.reverb = 0.3f}, .legato = 0.8};
  PlayPhrase(score, Instrument::kBrass, Phrase::kCall, key, 1.0, brass);
  PlayPhrase(score, Instrument::kBrass, Phrase::kCall, {Pitch("D4"), false}, 1.0, brass);
  PlayPhrase(score, Instrument::kLead, Phrase::kCall, {Pitch("D6"), false}, 1.0,
             {.gain = 0.1f, .place = {.reverb = 0.3f, .delay = 0.2f}, .legato = 0.8});
  for (int i = 0; i < 4; ++i) {
    score.Hit(Drum::kKick, 1.0 + 0.5 * i, 0.4f);
    score.Hit(Drum::kClosedHat, 1.25 + 0.5 * i, 0.1f, {.pan = 0.3f});
  }
  score.Hit(Drum::kKick, 3.0, 0.7f);
  score.Hit(Drum::kCrash, 3.0, 0.3f, {.pan = -0.2f, .reverb = 0.3f});
  score.Chord(Instrument::kPad, 3.0, 2.4, {Pitch("D4"), Pitch("A4"), Pitch("E5"), Pitch("F5")},
              0.2f, {.reverb = 0.4f});
  score.Note(Instrument::kBass, 3.0, 2.4, Pitch("D2"), 0.4f);
  return score.OneShot({.reverb = {.size = 0.7}});
}

Stereo MilestoneSuspense() {
  // Ten seconds of climbing strings over a held D, a heartbeat that speeds up, a noise riser and
  // a snare roll, cut off by a hit on the dominant that leaves the answer hanging.
  Score score(120.0, 20.0, 0x7A11E504);
  constexpr std::array<std::array<int, 3>, 9> kClimb = {{
      {Pitch("D4"), Pitch("F4"), Pitch("A4")},
      {Pitch("Eb4"), Pitch("G4"), Pitch("Bb4")},
      {Pitch("E4"), Pitch("G4"), Pitch("C5")},
      {Pitch("F4"), Pitch("A4"), Pitch("C5")},
      {Pitch("F#4"), Pitch("A4"), Pitch("D5")},
      {Pitch("G4"), Pitch("Bb4"), Pitch("D5")},
      {Pitch("Ab4"), Pitch("C5"), Pitch("Eb5")},
      {Pitch("A4"), Pitch("C#5"), Pitch("E5")},
      {Pitch("Bb4"), Pitch("D5"), Pitch("F5")},
  }};
  for (std::size_t i = 0; i < kClimb.size(); ++i) {
    const auto gain = 0.1f + 0.012f * static_cast<float>(i);
    score.Chord(Instrument::kStrings, 2.0 * static_cast<double>(i), 2.0, kClimb[i], gain,
                {.reverb = 0.45f});
  }
  score.Note(Instrument::kStrings, 0.0, 18.0, Pitch("D3"), 0.14f, {.reverb = 0.3f});
  score.Note(Instrument::kBass, 0.0, 18.0, Pitch("D2"), 0.22f);
  // The heartbeat: each gap a little shorter than the last.
  double gap = 1.6;
  for (double beat = 0.0; beat < 18.0; beat += gap, gap = std::max(0.35, gap * 0.9)) {
    score.Hit(Drum::kKick, beat, 0.55f + 0.02f * static_cast<float>(beat), {.reverb = 0.1f});
  }
  for (int eighth = 0; eighth < 36; ++eighth) {
    score.Hit(Drum::kRim, 0.5 * eighth, 0.08f,
              {.pan = eighth % 2 == 0 ? -0.4f : 0.4f, .reverb = 0.15f});
  }
  for (int i = 0; i < 48; ++i) {
    const double at = 12.0 + 0.125 * i;
    score.Hit(Drum::kSnare, at, 0.05f + 0.006f * static_cast<float>(i), {.reverb = 0.3f});
  }
  score.Sound(RenderSweep(score.Seconds(18.0), 250.0, 7000.0, true, score.NextSeed()), 0.0, 0.5f,
              {.reverb = 0.3f});
  score.Hit(Drum::kBoom, 18.0, 0.7f, {.reverb = 0.3f});
  score.Hit(Drum::kCrash, 18.0, 0.3f, {.reverb = 0.4f});
  score.Chord(Instrument::kBrass, 18.0, 0.8, {Pitch("A3"), Pitch("E4"), Pitch("A4"), Pitch("C#5")},
              0.28f, {.reverb = 0.5f});
  score.Note(Instrument::kBass, 18.0, 0.8, Pitch("A1"), 0.4f);
  return score.OneShot({.reverb = {.size = 0.8}});
}

Stereo MilestoneFanfare() {
  // F major fanfare: the motif on brass over a march, rising to a held tonic chord.
  Score score(120.0, 18.0, 0x7A11E505);
  const Key key{Pitch("F5"), true};
  const Place brass{.reverb = 0.35f};
  struct Bar {
    std::array<int, 3> chord;
    int bass;
  };
  constexpr std::array<Bar, 3> kBars = {{
      {{Pitch("F4"), Pitch("A4"), Pitch("C5")}, Pitch("F2")},
      {{Pitch("F4"), Pitch("Bb4"), Pitch("D5")}, Pitch("Bb1")},
      {{Pitch("E4"), Pitch("G4"), Pitch("C5")}, Pitch("C2")},
  }};
  for (std::size_t bar = 0; bar < kBars.size(); ++bar) {
    const double at = 4.0 * static_cast<double>(bar);
    for (double stab : {0.0, 1.5, 2.0, 3.0}) {
      score.Chord(Instrument::kBrass, at + stab, stab == 0.0 ? 1.3 : 0.4, kBars[bar].chord, 0.16f,
                  brass);
    }
    score.Chord(Instrument::kPad, at, 4.0, kBars[bar].chord, 0.12f, {.reverb = 0.4f});
    for (int eighth = 0; eighth < 8; ++eighth) {
      score.Note(Instrument::kBass, at + 0.5 * eighth, 0.4,
                 kBars[bar].bass + (eighth % 2 == 1 ? 12 : 0), 0.3f);
    }
    score.Sound(RenderTimpani(kBars[bar].bass + 12, score.NextSeed()), at, 0.45f,
                {.reverb = 0.25f});
    score.Hit(Drum::kKick, at, 0.55f);
    score.Hit(Drum::kKick, at + 2.0, 0.5f);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float gain = eighth == 2 || eighth == 6 ? 0.3f : 0.08f;
      score.Hit(Drum::kSnare, at + 0.5 * eighth, gain, {.pan = -0.1f, .reverb = 0.25f});
    }
  }
  score.Hit(Drum::kCrash, 0.0, 0.25f, {.pan = -0.3f, .reverb = 0.3f});
  const PhraseStyle lead{.gain = 0.3f, .place = {.reverb = 0.35f, .delay = 0.12f}};
  PlayPhrase(score, Instrument::kBrass, Phrase::kCall, key, 0.0, lead);
  PlayPhrase(score, Instrument::kBrass, Phrase::kAnswer, key, 4.0, lead);
  PlayPhrase(score, Instrument::kLead, Phrase::kCall, {Pitch("F6"), true}, 0.0,
             {.gain = 0.1f, .place = lead.place});
  PlayPhrase(score, Instrument::kLead, Phrase::kAnswer, {Pitch("F6"), true}, 4.0,
             {.gain = 0.1f, .place = lead.place});
  constexpr std::array<int, 6> kRise = {Pitch("G5"), Pitch("A5"), Pitch("Bb5"),
                                        Pitch("C6"), Pitch("D6"), Pitch("E6")};
  constexpr std::array<double, 6> kRiseAt = {8.0, 8.5, 9.0, 9.5, 10.0, 11.0};
  for (std::size_t i = 0; i < kRise.size(); ++i) {
    score.Note(Instrument::kBrass, kRiseAt[i], i < 4 ? 0.4 : 0.9, kRise[i], 0.3f, lead.place);
  }
  for (int i = 0; i < 8; ++i) {
    score.Sound(RenderTimpani(Pitch("C2"), score.NextSeed()), 11.0 + 0.125 * i,
                0.15f + 0.03f * static_cast<float>(i), {.reverb = 0.2f});
  }
  // The arrival: everything on F, held and left to ring.
  score.Chord(Instrument::kBrass, 12.0, 3.5, {Pitch("F4"), Pitch("A4"), Pitch("C5"), Pitch("F5")},
              0.2f, brass);
  score.Note(Instrument::kBrass, 12.0, 3.5, Pitch("F6"), 0.24f, lead.place);
  score.Chord(Instrument::kPad, 12.0, 3.5, {Pitch("F3"), Pitch("C4"), Pitch("A4"), Pitch("F5")},
              0.16f, {.reverb = 0.45f});
  score.Note(Instrument::kBass, 12.0, 3.5, Pitch("F1"), 0.45f);
  score.Sound(RenderTimpani(Pitch("F2"), score.NextSeed()), 12.0, 0.6f, {.reverb = 0.3f});
  score.Hit(Drum::kKick, 12.0, 0.7f);
  score.Hit(Drum::kCrash, 12.0, 0.35f, {.reverb = 0.35f});
  constexpr std::array<int, 8> kSparkle = {Pitch("F6"), Pitch("A6"), Pitch("C7"), Pitch("F7"),
                                           Pitch("C7"), Pitch("A6"), Pitch("F6"), Pitch("C6")};
  for (std::size_t i = 0; i < kSparkle.size(); ++i) {
    score.Note(Instrument::kBell, 12.5 + 0.25 * static_cast<double>(i), 0.2, kSparkle[i], 0.1f,
               {.pan = i % 2 == 0 ? -0.5f : 0.5f, .reverb = 0.4f, .delay = 0.2f});
  }
  return score.OneShot({.reverb = {.size = 0.75}});
}

}  // namespace synth
