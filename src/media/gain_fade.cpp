#include "media/gain_fade.h"

#include <algorithm>
#include <cmath>

namespace tallerion {

GainFade::GainFade(int frame_rate, double seconds)
    : step_(1.0 / std::max(1.0, frame_rate * seconds)) {}

void GainFade::Apply(std::int16_t* samples, std::size_t frames, int channels) {
  const double target = audible_.load(std::memory_order_relaxed) ? 1.0 : 0.0;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    if (gain_ < target) {
      gain_ = std::min(target, gain_ + step_);
    } else if (gain_ > target) {
      gain_ = std::max(target, gain_ - step_);
    }
    std::int16_t* at = samples + frame * static_cast<std::size_t>(channels);
    for (int c = 0; c < channels; ++c)
      at[c] = static_cast<std::int16_t>(std::lround(at[c] * gain_));
  }
}

}  // namespace tallerion
