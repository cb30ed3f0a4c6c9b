// Short cues: a question appearing, an answer locked in, and the three lifelines.
#include <array>

#include "motif.h"
#include "recipes.h"

namespace synth {

Stereo QuestionShownCue() {
  // A rising whoosh lands on the motif's first two notes, struck on the bell.
  Score score(120.0, 3.2, 0x7A11E601);
  score.Sound(RenderSweep(0.5, 300.0, 6000.0, true, score.NextSeed()), 0.0, 0.45f,
              {.reverb = 0.3f});
  const Place bell{.reverb = 0.4f, .delay = 0.3f};
  score.Note(Instrument::kBell, 1.0, 0.2, Pitch("D6"), 0.4f, bell);
  score.Note(Instrument::kBell, 1.25, 0.6, Pitch("A5"), 0.36f, bell);
  score.Note(Instrument::kPluck, 1.0, 0.4, Pitch("D5"), 0.22f, bell);
  score.Note(Instrument::kPad, 1.0, 0.6, Pitch("A4"), 0.12f, {.reverb = 0.4f});
  score.Hit(Drum::kKick, 1.0, 0.4f);
  return score.OneShot({.reverb = {.size = 0.6}, .delay_beats = 0.5, .delay_feedback = 0.3});
}

Stereo OptionMarkedCue() {
  // The answer is locked in: a deep hit and a short brass stab, then strings hold their breath.
  Score score(120.0, 5.2, 0x7A11E602);
  score.Hit(Drum::kBoom, 0.0, 0.55f, {.reverb = 0.2f});
  score.Hit(Drum::kKick, 0.0, 0.5f);
  score.Chord(Instrument::kBrass, 0.0, 0.35, {Pitch("D3"), Pitch("A3"), Pitch("D4"), Pitch("F4")},
              0.22f, {.reverb = 0.35f});
  score.Chord(Instrument::kStrings, 0.0, 3.0, {Pitch("D4"), Pitch("A4"), Pitch("E5")}, 0.2f,
              {.reverb = 0.45f});
  score.Note(Instrument::kBell, 0.0, 0.4, Pitch("A5"), 0.24f, {.reverb = 0.4f, .delay = 0.35f});
  for (int i = 0; i < 6; ++i) {
    score.Hit(Drum::kRim, 1.0 + 0.5 * i, 0.1f - 0.012f * static_cast<float>(i),
              {.pan = i % 2 == 0 ? -0.4f : 0.4f, .reverb = 0.2f});
  }
  return score.OneShot({.reverb = {.size = 0.65}, .delay_beats = 0.5, .delay_feedback = 0.3});
}

Stereo FiftyFiftyCue() {
  // Two wrong answers vanish: a zap on the left, a zap on the right, and a small confirming ding.
  Score score(120.0, 1.6, 0x7A11E603);
  score.Sound(RenderZap(0.3, Pitch("A6"), Pitch("A3"), score.NextSeed()), 0.0, 0.5f,
              {.pan = -0.5f, .reverb = 0.25f});
  score.Sound(RenderZap(0.3, Pitch("D7"), Pitch("D4"), score.NextSeed()), 0.5, 0.5f,
              {.pan = 0.5f, .reverb = 0.25f});
  score.Note(Instrument::kBell, 1.0, 0.1, Pitch("D6"), 0.25f, {.reverb = 0.3f});
  return score.OneShot({.reverb = {.size = 0.4}});
}

Stereo TelephoneCue() {
  // Two rings of a friendly phone, trilling between two bell notes of the home key.
  Score score(120.0, 5.2, 0x7A11E604);
  for (double ring : {0.0, 2.4}) {
    for (int i = 0; i < 14; ++i) {
      const bool upper = i % 2 == 1;
      score.Note(Instrument::kEPiano, ring + 0.125 * i, 0.1, upper ? Pitch("F6") : Pitch("D6"),
                 0.22f, {.pan = upper ? 0.2f : -0.2f, .reverb = 0.25f});
    }
  }
  score.Chord(Instrument::kPad, 0.0, 4.0, {Pitch("D4"), Pitch("F4"), Pitch("A4")}, 0.08f,
              {.reverb = 0.4f});
  score.Note(Instrument::kBass, 0.0, 3.8, Pitch("D2"), 0.2f);
  return score.OneShot({.reverb = {.size = 0.5}});
}

Stereo AudienceCue() {
  // The audience murmurs while four notes rise like the bars of the poll, closed by a chime.
  Score score(120.0, 7.0, 0x7A11E605);
  score.Sound(RenderCrowd(3.4, score.NextSeed()), 0.0, 0.5f, {.reverb = 0.5f});
  constexpr std::array<int, 4> kBars = {Pitch("D5"), Pitch("F5"), Pitch("A5"), Pitch("D6")};
  for (std::size_t i = 0; i < kBars.size(); ++i) {
    const double at = 1.0 + 0.8 * static_cast<double>(i);
    score.Note(Instrument::kPluck, at, 0.3, kBars[i], 0.25f,
               {.pan = -0.45f + 0.3f * static_cast<float>(i), .reverb = 0.3f, .delay = 0.15f});
    score.Note(Instrument::kBell, at, 0.3, kBars[i] + 12, 0.12f,
               {.pan = -0.45f + 0.3f * static_cast<float>(i), .reverb = 0.3f});
  }
  score.Chord(Instrument::kBell, 4.4, 0.8, {Pitch("D6"), Pitch("F6"), Pitch("A6")}, 0.16f,
              {.reverb = 0.45f, .delay = 0.2f});
  score.Chord(Instrument::kPad, 4.4, 1.2, {Pitch("D4"), Pitch("A4"), Pitch("F5")}, 0.12f,
              {.reverb = 0.4f});
  return score.OneShot({.reverb = {.size = 0.6}});
}

}  // namespace synth
