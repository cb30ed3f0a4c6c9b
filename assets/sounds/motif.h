// The show's motif: every piece quotes it, so the music sounds like one programme.
// The call climbs tonic, fifth below, tonic, third and stops on the second, an open question;
// the answer walks third, second, tonic, the note below, and settles on the tonic.
#pragma once

#include "score.h"

namespace synth {

enum class Phrase { kCall, kAnswer };

struct Key {
  int tonic;   // MIDI note the phrase is built on
  bool major;  // major or natural minor scale
};

// MIDI note of a scale degree (0 = tonic, negative below it).
int Degree(const Key& key, int degree);

struct PhraseStyle {
  float gain = 0.5f;
  Place place = {};
  double stretch = 1.0;  // 2.0 plays it at half speed
  double legato = 0.9;   // share of each note's length that is held
};

// Places the phrase from `beat`; it lasts 4 beats times the stretch.
void PlayPhrase(Score& score, Instrument instrument, Phrase phrase, const Key& key, double beat,
                const PhraseStyle& style);

}  // namespace synth
