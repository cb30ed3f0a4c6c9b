#include "media/voice_stream.h"

#include <algorithm>
#include <cmath>

namespace tallerion {

unsigned VoiceStream::Begin() {
  const std::lock_guard lock(mutex_);
  samples_.clear();
  position_ = 0;
  pending_ = true;
  return ++utterance_;
}

bool VoiceStream::Append(unsigned utterance, std::span<const std::int16_t> samples) {
  const std::lock_guard lock(mutex_);
  if (utterance != utterance_)
    return false;
  samples_.insert(samples_.end(), samples.begin(), samples.end());
  return true;
}

void VoiceStream::Finish(unsigned utterance) {
  const std::lock_guard lock(mutex_);
  if (utterance == utterance_)
    pending_ = false;
}

void VoiceStream::Clear() {
  const std::lock_guard lock(mutex_);
  samples_.clear();
  position_ = 0;
  pending_ = false;
  ++utterance_;
}

bool VoiceStream::Speaking() {
  const std::lock_guard lock(mutex_);
  return pending_ || !samples_.empty();
}

void VoiceStream::MixInto(std::span<std::int16_t> frames, int channels, int device_rate) {
  if (channels < 1 || device_rate < 1)
    return;
  const std::lock_guard lock(mutex_);
  const double step = static_cast<double>(rate_) / device_rate;
  const auto slope = static_cast<float>(1.0 / (kSlopeSeconds * device_rate));
  const std::size_t count = frames.size() / static_cast<std::size_t>(channels);
  for (std::size_t frame = 0; frame < count; ++frame) {
    const bool speaking = pending_ || !samples_.empty();
    const float target = speaking ? kHeldLevel : 1.0f;
    level_ = level_ > target ? std::max(target, level_ - slope) : std::min(target, level_ + slope);
    // Linear interpolation between the two samples around the read position.
    float voice = 0;
    if (!samples_.empty()) {
      const float a = samples_[0];
      const float b = samples_.size() > 1 ? samples_[1] : 0.0f;
      voice = a + (b - a) * static_cast<float>(position_);
      position_ += step;
      const auto whole = static_cast<std::size_t>(position_);
      const std::size_t used = std::min(whole, samples_.size());
      samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(used));
      position_ -= static_cast<double>(whole);
      if (samples_.empty())
        position_ = 0;
    }
    for (int c = 0; c < channels; ++c) {
      std::int16_t& out =
          frames[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      const float mixed = std::round(static_cast<float>(out) * level_ + voice);
      out = static_cast<std::int16_t>(std::clamp(mixed, -32768.0f, 32767.0f));
    }
  }
}

}  // namespace tallerion
