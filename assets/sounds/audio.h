// Shared basics of the synthesiser: the sample rate, a stereo buffer and pitch helpers.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr double kSampleRate = 44100.0;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

struct Stereo {
  std::vector<float> left;
  std::vector<float> right;

  Stereo() = default;
  explicit Stereo(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t Frames() const { return left.size(); }
  void Resize(std::size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
};

std::size_t ToFrames(double seconds);
double ToSeconds(std::size_t frames);
double MidiToHz(double midi);
// Constant-power pan law; pan runs from -1 (left) to +1 (right).
float PanLeft(float pan);
float PanRight(float pan);

// MIDI number of a note name such as "D4", "Bb3" or "C#5" (C4 = 60).
constexpr int Pitch(std::string_view name) {
  constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int midi = kSemitone[name[0] - 'A'];
  std::size_t pos = 1;
  for (; pos < name.size() && (name[pos] == '#' || name[pos] == 'b'); ++pos) {
    midi += name[pos] == '#' ? 1 : -1;
  }
  int octave = 0;
  for (; pos < name.size(); ++pos) {
    octave = octave * 10 + (name[pos] - '0');
  }
  return midi + 12 * (octave + 1);
}

static_assert(Pitch("C4") == 60 && Pitch("A4") == 69 && Pitch("Bb3") == 58 && Pitch("C#5") == 73);

}  // namespace synth
