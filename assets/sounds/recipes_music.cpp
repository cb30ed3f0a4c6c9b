// The four looping pieces. Each is a whole number of bars; its last bar thins out before the
// bar line so that the seam where it starts again is quiet, and the tails ring on into the start.
#include <array>

#include "motif.h"
#include "recipes.h"

namespace synth {
namespace {

struct Harmony {
  std::array<int, 3> chord;  // the upper voicing
  int bass;
};

// Arpeggio indices into the chord tones an octave and two above the voicing.
constexpr std::array<int, 16> kArpeggio = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 2, 3};

void Arpeggiate(Score& score, Instrument instrument, const Harmony& harmony, double beat,
                float gain, float delay) {
  const std::array<int, 5> tones = {harmony.chord[0] + 12, harmony.chord[1] + 12,
                                    harmony.chord[2] + 12, harmony.chord[0] + 24,
                                    harmony.chord[1] + 24};
  for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
    const float accent = i % 4 == 0 ? 1.0f : 0.75f;
    const float pan = i % 2 == 0 ? -0.3f : 0.3f;
    score.Note(instrument, beat + 0.25 * static_cast<double>(i), 0.2,
               tones[static_cast<std::size_t>(kArpeggio[i])], gain * accent,
               {.pan = pan, .reverb = 0.25f, .delay = delay});
  }
}

}  // namespace

Stereo MenuTheme() {
  // D minor, 120 bpm, twelve bars: a quiet opening, the motif on the lead, then on brass.
  Score score(120.0, 48.0, 0x7A11E401);
  const Key key{Pitch("D5"), false};
  constexpr std::array<Harmony, 4> kProgression = {{
      {{Pitch("D4"), Pitch("F4"), Pitch("A4")}, Pitch("D2")},
      {{Pitch("D4"), Pitch("F4"), Pitch("Bb4")}, Pitch("Bb1")},
      {{Pitch("D4"), Pitch("G4"), Pitch("Bb4")}, Pitch("G1")},
      {{Pitch("C#4"), Pitch("E4"), Pitch("A4")}, Pitch("A1")},
  }};
  for (int bar = 0; bar < 12; ++bar) {
    const Harmony& harmony = kProgression[static_cast<std::size_t>(bar % 4)];
    const double at = 4.0 * bar;
    const bool opening = bar < 4;
    const bool last = bar == 11;
    score.Chord(Instrument::kPad, at, last ? 3.0 : 4.0, harmony.chord, 0.2f, {.reverb = 0.35f});
    if (opening) {
      score.Note(Instrument::kBass, at, 1.8, harmony.bass, 0.42f);
      score.Note(Instrument::kBass, at + 2.0, 1.8, harmony.bass, 0.36f);
    } else {
      for (int eighth = 0; eighth < 8; ++eighth) {
        const bool up = eighth % 2 == 1;
        score.Note(Instrument::kBass, at + 0.5 * eighth, 0.38, harmony.bass + (up ? 12 : 0),
                   up ? 0.26f : 0.4f);
      }
    }
    Arpeggiate(score, Instrument::kPluck, harmony, at, bar >= 4 && bar < 8 ? 0.07f : 0.12f, 0.25f);
    // Drums: a light pulse at first, the full groove from bar five.
    score.Hit(Drum::kKick, at, 0.5f, {.reverb = 0.05f});
    score.Hit(Drum::kKick, at + 2.0, 0.45f, {.reverb = 0.05f});
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float gain = eighth % 2 == 1 ? 0.14f : 0.09f;
      score.Hit(Drum::kClosedHat, at + 0.5 * eighth, gain, {.pan = 0.35f, .reverb = 0.1f});
      if (!opening) {
        score.Hit(Drum::kClosedHat, at + 0.5 * eighth + 0.25, 0.06f,
                  {.pan = 0.35f, .reverb = 0.1f});
      }
    }
    if (!opening) {
      score.Hit(Drum::kKick, at + 2.5, 0.38f, {.reverb = 0.05f});
      score.Hit(Drum::kSnare, at + 1.0, 0.45f, {.pan = -0.05f, .reverb = 0.3f});
      score.Hit(Drum::kSnare, at + 3.0, 0.45f, {.pan = -0.05f, .reverb = 0.3f});
      if (bar % 2 == 0) {
        score.Hit(Drum::kOpenHat, at + 3.5, 0.1f, {.pan = 0.35f, .reverb = 0.15f});
      }
    }
    if (bar == 4 || bar == 8) {
      score.Hit(Drum::kCrash, at, 0.22f, {.pan = -0.3f, .reverb = 0.3f});
    }
  }
  // Bars 1 to 4: the motif on the bell, then a falling line to the dominant.
  const PhraseStyle bell{.gain = 0.34f, .place = {.pan = 0.1f, .reverb = 0.4f, .delay = 0.22f}};
  PlayPhrase(score, Instrument::kBell, Phrase::kCall, key, 0.0, bell);
  PlayPhrase(score, Instrument::kBell, Phrase::kAnswer, key, 4.0, bell);
  score.Note(Instrument::kBell, 8.0, 0.9, Pitch("Bb5"), 0.3f, bell.place);
  score.Note(Instrument::kBell, 9.0, 0.9, Pitch("A5"), 0.3f, bell.place);
  score.Note(Instrument::kBell, 10.0, 1.8, Pitch("G5"), 0.3f, bell.place);
  score.Note(Instrument::kBell, 12.0, 0.9, Pitch("E5"), 0.3f, bell.place);
  score.Note(Instrument::kBell, 13.0, 0.9, Pitch("C#5"), 0.3f, bell.place);
  score.Note(Instrument::kBell, 14.0, 1.8, Pitch("A4"), 0.3f, bell.place);
  // Bars 5 to 8: the lead sings it and climbs.
  const PhraseStyle lead{.gain = 0.3f, .place = {.reverb = 0.3f, .delay = 0.18f}};
  PlayPhrase(score, Instrument::kLead, Phrase::kCall, key, 16.0, lead);
  PlayPhrase(score, Instrument::kLead, Phrase::kAnswer, key, 20.0, lead);
  score.Note(Instrument::kLead, 24.0, 0.9, Pitch("Bb5"), 0.3f, lead.place);
  score.Note(Instrument::kLead, 25.0, 0.45, Pitch("A5"), 0.3f, lead.place);
  score.Note(Instrument::kLead, 25.5, 0.45, Pitch("G5"), 0.3f, lead.place);
  score.Note(Instrument::kLead, 26.0, 1.9, Pitch("D6"), 0.3f, lead.place);
  score.Note(Instrument::kLead, 28.0, 1.4, Pitch("C#6"), 0.3f, lead.place);
  score.Note(Instrument::kLead, 29.5, 0.45, Pitch("D6"), 0.3f, lead.place);
  score.Note(Instrument::kLead, 30.0, 1.9, Pitch("E6"), 0.3f, lead.place);
  // Bars 9 to 12: brass takes the motif, then stabs lead back to the top.
  const PhraseStyle brass{.gain = 0.3f, .place = {.reverb = 0.3f}};
  PlayPhrase(score, Instrument::kBrass, Phrase::kCall, key, 32.0, brass);
  PlayPhrase(score, Instrument::kBrass, Phrase::kAnswer, key, 36.0, brass);
  PlayPhrase(score, Instrument::kLead, Phrase::kCall, {Pitch("D6"), false}, 32.0,
             {.gain = 0.12f, .place = {.reverb = 0.3f, .delay = 0.2f}});
  for (double stab : {40.0, 40.75, 41.5}) {
    score.Chord(Instrument::kBrass, stab, 0.4, {Pitch("D5"), Pitch("G5"), Pitch("Bb5")}, 0.2f,
                brass.place);
  }
  score.Chord(Instrument::kBrass, 42.0, 1.8, {Pitch("D5"), Pitch("G5"), Pitch("Bb5")}, 0.2f,
              brass.place);
  score.Chord(Instrument::kBrass, 44.0, 2.5, {Pitch("C#5"), Pitch("E5"), Pitch("A5")}, 0.2f,
              brass.place);
  for (int i = 0; i < 4; ++i) {
    score.Hit(Drum::kSnare, 46.0 + 0.25 * i, 0.2f + 0.08f * static_cast<float>(i),
              {.reverb = 0.3f});
  }
  return score.Loop({.reverb = {.size = 0.75, .damping = 0.45}, .reverb_level = 0.9f});
}

Stereo NameEntryTheme() {
  // F major, 90 bpm, eight bars: electric piano and a bell, unhurried.
  Score score(90.0, 32.0, 0x7A11E402);
  const Key key{Pitch("F5"), true};
  struct Voicing {
    std::array<int, 4> keys;
    int bass;
  };
  constexpr std::array<Voicing, 4> kProgression = {{
      {{Pitch("F3"), Pitch("A3"), Pitch("C4"), Pitch("E4")}, Pitch("F2")},
      {{Pitch("F3"), Pitch("A3"), Pitch("C4"), Pitch("D4")}, Pitch("D2")},
      {{Pitch("F3"), Pitch("A3"), Pitch("Bb3"), Pitch("D4")}, Pitch("Bb1")},
      {{Pitch("E3"), Pitch("G3"), Pitch("C4"), Pitch("D4")}, Pitch("C2")},
  }};
  for (int bar = 0; bar < 8; ++bar) {
    const Voicing& voicing = kProgression[static_cast<std::size_t>(bar % 4)];
    const double at = 4.0 * bar;
    const bool last = bar == 7;
    const Place keys{.pan = -0.1f, .reverb = 0.3f};
    score.Chord(Instrument::kEPiano, at, 1.4, voicing.keys, 0.16f, keys);
    score.Chord(Instrument::kEPiano, at + 1.5, 0.9, voicing.keys, 0.11f, keys);
    score.Chord(Instrument::kEPiano, at + 2.5, last ? 0.9 : 1.3, voicing.keys, 0.13f, keys);
    score.Chord(Instrument::kPad, at, last ? 3.0 : 4.0,
                {voicing.keys[0] + 12, voicing.keys[1] + 12, voicing.keys[2] + 12}, 0.08f,
                {.reverb = 0.4f});
    score.Note(Instrument::kBass, at, 2.3, voicing.bass, 0.34f);
    score.Note(Instrument::kBass, at + 2.5, last ? 0.9 : 1.3, voicing.bass, 0.26f);
    score.Hit(Drum::kKick, at, 0.32f);
    score.Hit(Drum::kKick, at + 2.5, 0.22f);
    score.Hit(Drum::kRim, at + 1.0, 0.1f, {.pan = -0.2f, .reverb = 0.35f});
    score.Hit(Drum::kRim, at + 3.0, 0.1f, {.pan = -0.2f, .reverb = 0.35f});
    for (int eighth = 0; eighth < 8; ++eighth) {
      score.Hit(Drum::kClosedHat, at + 0.5 * eighth, eighth % 2 == 1 ? 0.08f : 0.05f,
                {.pan = 0.4f, .reverb = 0.15f});
    }
  }
  const PhraseStyle bell{.gain = 0.3f, .place = {.pan = 0.15f, .reverb = 0.4f, .delay = 0.25f}};
  PlayPhrase(score, Instrument::kBell, Phrase::kCall, key, 0.0, bell);
  PlayPhrase(score, Instrument::kBell, Phrase::kAnswer, key, 4.0, bell);
  score.Note(Instrument::kBell, 8.0, 1.8, Pitch("D6"), 0.26f, bell.place);
  score.Note(Instrument::kBell, 10.0, 1.8, Pitch("C6"), 0.26f, bell.place);
  score.Note(Instrument::kBell, 12.0, 1.8, Pitch("Bb5"), 0.26f, bell.place);
  score.Note(Instrument::kBell, 14.0, 1.8, Pitch("G5"), 0.26f, bell.place);
  const PhraseStyle low_bell{.gain = 0.3f, .place = {.pan = -0.15f, .reverb = 0.4f, .delay = 0.2f}};
  PlayPhrase(score, Instrument::kBell, Phrase::kCall, {Pitch("F4"), true}, 16.0, low_bell);
  PlayPhrase(score, Instrument::kBell, Phrase::kAnswer, {Pitch("F4"), true}, 20.0, low_bell);
  score.Note(Instrument::kBell, 24.0, 1.8, Pitch("F5"), 0.26f, bell.place);
  score.Note(Instrument::kBell, 26.0, 1.8, Pitch("A5"), 0.26f, bell.place);
  score.Note(Instrument::kBell, 28.0, 2.5, Pitch("G5"), 0.26f, bell.place);
  return score.Loop({.reverb = {.size = 0.8, .damping = 0.5}, .delay_beats = 0.75});
}

Stereo ThinkingTheme() {
  // D minor, 120 bpm, eight bars: a heartbeat, a ticking clock and strings that will not settle.
  Score score(120.0, 32.0, 0x7A11E403);
  const Key key{Pitch("D5"), false};
  constexpr std::array<int, 8> kRoots = {Pitch("D2"), Pitch("D2"), Pitch("Bb1"), Pitch("A1"),
                                         Pitch("D2"), Pitch("D2"), Pitch("G1"),  Pitch("A1")};
  constexpr std::array<int, 8> kOstinato = {0, 0, 12, 0, 0, 12, 7, 12};
  for (int bar = 0; bar < 8; ++bar) {
    const double at = 4.0 * bar;
    const int root = kRoots[static_cast<std::size_t>(bar)];
    for (std::size_t eighth = 0; eighth < kOstinato.size(); ++eighth) {
      score.Note(Instrument::kBass, at + 0.5 * static_cast<double>(eighth), 0.32,
                 root + kOstinato[eighth], eighth % 2 == 0 ? 0.36f : 0.26f);
      score.Hit(Drum::kRim, at + 0.5 * static_cast<double>(eighth), eighth % 2 == 0 ? 0.16f : 0.1f,
                {.pan = eighth % 2 == 0 ? -0.4f : 0.4f, .reverb = 0.12f});
    }
    for (double beat : {0.0, 2.0}) {
      score.Hit(Drum::kKick, at + beat, 0.55f, {.reverb = 0.05f});
      score.Hit(Drum::kKick, at + beat + 0.375, 0.34f, {.reverb = 0.05f});
    }
    if (bar == 3) {
      score.Hit(Drum::kOpenHat, at + 3.5, 0.1f, {.pan = 0.3f, .reverb = 0.2f});
    }
  }
  const Place strings{.reverb = 0.4f};
  score.Chord(Instrument::kStrings, 0.0, 8.0, {Pitch("D4"), Pitch("A4"), Pitch("E5")}, 0.17f,
              strings);
  score.Chord(Instrument::kStrings, 8.0, 4.0, {Pitch("D4"), Pitch("F4"), Pitch("Bb4")}, 0.17f,
              strings);
  score.Chord(Instrument::kStrings, 12.0, 4.0, {Pitch("C#4"), Pitch("E4"), Pitch("A4")}, 0.17f,
              strings);
  score.Chord(Instrument::kStrings, 16.0, 8.0, {Pitch("D4"), Pitch("A4"), Pitch("E5")}, 0.17f,
              strings);
  score.Chord(Instrument::kStrings, 24.0, 4.0, {Pitch("D4"), Pitch("G4"), Pitch("Bb4")}, 0.17f,
              strings);
  score.Chord(Instrument::kStrings, 28.0, 3.0,
              {Pitch("C#4"), Pitch("E4"), Pitch("G4"), Pitch("A4")}, 0.15f, strings);
  // A high note held over the second half tightens the screw.
  score.Note(Instrument::kStrings, 16.0, 12.0, Pitch("A5"), 0.1f, {.pan = 0.3f, .reverb = 0.5f});
  score.Note(Instrument::kStrings, 28.0, 3.0, Pitch("Bb5"), 0.1f, {.pan = 0.3f, .reverb = 0.5f});
  const PhraseStyle bell{.gain = 0.22f, .place = {.pan = -0.2f, .reverb = 0.45f, .delay = 0.3f}};
  PlayPhrase(score, Instrument::kBell, Phrase::kCall, key, 0.0, bell);
  PlayPhrase(score, Instrument::kBell, Phrase::kCall, {Pitch("D6"), false}, 16.0, bell);
  constexpr std::array<Harmony, 4> kUpper = {{
      {{Pitch("D4"), Pitch("A4"), Pitch("E5")}, Pitch("D2")},
      {{Pitch("D4"), Pitch("A4"), Pitch("E5")}, Pitch("D2")},
      {{Pitch("D4"), Pitch("G4"), Pitch("Bb4")}, Pitch("G1")},
      {{Pitch("C#4"), Pitch("E4"), Pitch("A4")}, Pitch("A1")},
  }};
  for (int bar = 4; bar < 8; ++bar) {
    Arpeggiate(score, Instrument::kPluck, kUpper[static_cast<std::size_t>(bar - 4)], 4.0 * bar,
               0.05f + 0.01f * static_cast<float>(bar - 4), 0.2f);
  }
  return score.Loop({.reverb = {.size = 0.7, .damping = 0.5}, .reverb_level = 0.9f});
}

Stereo GameOverTheme() {
  // D minor, 80 bpm, eight bars: the motif at half speed over slow strings, looking back.
  Score score(80.0, 32.0, 0x7A11E404);
  const Key key{Pitch("D5"), false};
  constexpr std::array<Harmony, 8> kProgression = {{
      {{Pitch("D4"), Pitch("F4"), Pitch("Bb4")}, Pitch("Bb1")},
      {{Pitch("C4"), Pitch("F4"), Pitch("A4")}, Pitch("F2")},
      {{Pitch("D4"), Pitch("G4"), Pitch("Bb4")}, Pitch("G1")},
      {{Pitch("D4"), Pitch("F4"), Pitch("A4")}, Pitch("D2")},
      {{Pitch("D4"), Pitch("F4"), Pitch("Bb4")}, Pitch("Bb1")},
      {{Pitch("C4"), Pitch("F4"), Pitch("A4")}, Pitch("F2")},
      {{Pitch("D4"), Pitch("G4"), Pitch("Bb4")}, Pitch("G1")},
      {{Pitch("C#4"), Pitch("E4"), Pitch("A4")}, Pitch("A1")},
  }};
  constexpr std::array<int, 8> kBroken = {0, 1, 2, 1, 0, 1, 2, 3};
  for (int bar = 0; bar < 8; ++bar) {
    const Harmony& harmony = kProgression[static_cast<std::size_t>(bar)];
    const double at = 4.0 * bar;
    const bool last = bar == 7;
    score.Chord(Instrument::kStrings, at, last ? 3.0 : 4.0, harmony.chord, 0.17f,
                {.reverb = 0.45f});
    score.Note(Instrument::kBass, at, last ? 3.0 : 3.8, harmony.bass, 0.34f);
    score.Hit(Drum::kKick, at, 0.35f, {.reverb = 0.1f});
    const std::array<int, 4> tones = {harmony.chord[0] + 12, harmony.chord[1] + 12,
                                      harmony.chord[2] + 12, harmony.chord[0] + 24};
    for (std::size_t eighth = 0; eighth < kBroken.size(); ++eighth) {
      if (last && eighth == 7) {
        break;
      }
      score.Note(Instrument::kEPiano, at + 0.5 * static_cast<double>(eighth), 0.45,
                 tones[static_cast<std::size_t>(kBroken[eighth])], eighth == 0 ? 0.13f : 0.1f,
                 {.pan = eighth % 2 == 0 ? -0.25f : 0.25f, .reverb = 0.3f, .delay = 0.15f});
    }
    if (bar >= 4) {
      for (int eighth = 0; eighth < 8; ++eighth) {
        score.Hit(Drum::kClosedHat, at + 0.5 * eighth, eighth % 2 == 1 ? 0.05f : 0.03f,
                  {.pan = 0.4f, .reverb = 0.2f});
      }
      score.Hit(Drum::kRim, at + 2.0, 0.08f, {.pan = -0.2f, .reverb = 0.4f});
    }
  }
  const PhraseStyle bell{.gain = 0.3f, .place = {.reverb = 0.5f, .delay = 0.2f}, .stretch = 2.0};
  PlayPhrase(score, Instrument::kBell, Phrase::kCall, key, 0.0, bell);
  PlayPhrase(score, Instrument::kBell, Phrase::kAnswer, key, 16.0, bell);
  score.Note(Instrument::kBell, 8.0, 3.6, Pitch("Bb5"), 0.24f, bell.place);
  score.Note(Instrument::kBell, 12.0, 3.6, Pitch("A5"), 0.24f, bell.place);
  score.Note(Instrument::kBell, 24.0, 3.6, Pitch("G5"), 0.24f, bell.place);
  score.Note(Instrument::kBell, 28.0, 2.5, Pitch("E5"), 0.24f, bell.place);
  return score.Loop(
      {.reverb = {.size = 0.85, .damping = 0.5}, .delay_beats = 1.5, .delay_feedback = 0.3});
}

}  // namespace synth
