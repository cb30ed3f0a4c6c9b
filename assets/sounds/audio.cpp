#include "audio.h"

#include <cmath>

namespace synth {

std::size_t ToFrames(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double ToSeconds(std::size_t frames) {
  return static_cast<double>(frames) / kSampleRate;
}

double MidiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

float PanLeft(float pan) {
  return static_cast<float>(std::cos((pan + 1.0) * kPi / 4.0));
}

float PanRight(float pan) {
  return static_cast<float>(std::sin((pan + 1.0) * kPi / 4.0));
}

}  // namespace synth
