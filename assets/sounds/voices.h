// The melodic instruments: each renders one note into a stereo buffer that ends in silence.
#pragma once

#include <cstdint>

#include "audio.h"

namespace synth {

enum class Instrument {
  kPad,      // wide detuned saws, soft low-pass: chords under everything
  kStrings,  // slower, darker pad with vibrato: long tense notes
  kLead,     // two detuned saws and a sub pulse, filter pluck and vibrato: melodies
  kBass,     // saw and sine through a snappy low-pass
  kBell,     // two-operator FM bell, harmonic so the motif stays clearly pitched
  kEPiano,   // FM electric piano with a gentle stereo tremolo
  kBrass,    // detuned saws whose filter swells open: fanfares and stabs
  kPluck,    // bright pulse pluck: arpeggios
};

struct NoteSpec {
  double hold = 0.5;       // seconds the key is held; the release follows
  double midi = 60.0;      // pitch
  double bend = 0.0;       // semitones the pitch travels over the held part
  std::uint64_t seed = 1;  // start phases of the unison voices
};

Stereo RenderNote(Instrument instrument, const NoteSpec& note);

}  // namespace synth
