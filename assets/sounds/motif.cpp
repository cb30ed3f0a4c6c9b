#include "motif.h"

#include <array>

namespace synth {
namespace {

struct MotifNote {
  double beat;
  double beats;
  int degree;
};

constexpr std::array<MotifNote, 5> kCall = {
    {{0.0, 0.5, 0}, {0.5, 0.5, -3}, {1.0, 0.5, 0}, {1.5, 0.5, 2}, {2.0, 2.0, 1}}};
constexpr std::array<MotifNote, 5> kAnswer = {
    {{0.0, 0.5, 2}, {0.5, 0.5, 1}, {1.0, 0.5, 0}, {1.5, 0.5, -1}, {2.0, 2.0, 0}}};

}  // namespace

int Degree(const Key& key, int degree) {
  constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
  constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
  const auto& scale = key.major ? kMajor : kMinor;
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int index = degree - 7 * octave;
  return key.tonic + 12 * octave + scale[static_cast<std::size_t>(index)];
}

void PlayPhrase(Score& score, Instrument instrument, Phrase phrase, const Key& key, double beat,
                const PhraseStyle& style) {
  const auto& notes = phrase == Phrase::kCall ? kCall : kAnswer;
  for (const MotifNote& note : notes) {
    score.Note(instrument, beat + note.beat * style.stretch,
               note.beats * style.stretch * style.legato, Degree(key, note.degree), style.gain,
               style.place);
  }
}

}  // namespace synth
