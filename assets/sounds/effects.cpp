#include "effects.h"

#include <algorithm>
#include <array>
#include <vector>

#include "filters.h"

namespace synth {
namespace {

class Comb {
 public:
  explicit Comb(std::size_t length) : buffer_(length, 0.0f) {}
  float Process(float input, double feedback, double damping) {
    const float out = buffer_[index_];
    store_ = static_cast<float>(out * (1.0 - damping) + store_ * damping);
    buffer_[index_] = static_cast<float>(input + store_ * feedback);
    if (++index_ == buffer_.size()) {
      index_ = 0;
    }
    return out;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float store_ = 0.0f;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
  float Process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    if (++index_ == buffer_.size()) {
      index_ = 0;
    }
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

// Tuned delay lengths (in samples at 44.1 kHz); the right side is offset to decorrelate it.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356,
                                                     1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;

class ReverbChannel {
 public:
  explicit ReverbChannel(std::size_t spread) {
    for (std::size_t length : kCombLengths) {
      combs_.emplace_back(length + spread);
    }
    for (std::size_t length : kAllPassLengths) {
      all_passes_.emplace_back(length + spread);
    }
  }
  float Process(float input, double feedback, double damping) {
    float sum = 0.0f;
    for (Comb& comb : combs_) {
      sum += comb.Process(input, feedback, damping);
    }
    for (AllPass& all_pass : all_passes_) {
      sum = all_pass.Process(sum);
    }
    return sum;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<AllPass> all_passes_;
};

}  // namespace

Stereo Reverb(const Stereo& send, const ReverbSettings& settings) {
  const double feedback = 0.7 + 0.28 * settings.size;
  const double damping = 0.4 * settings.damping;
  const std::size_t predelay = ToFrames(settings.predelay);
  ReverbChannel left(0);
  ReverbChannel right(kStereoSpread);
  Stereo wet(send.Frames());
  Svf tone;
  for (std::size_t i = 0; i < send.Frames(); ++i) {
    float input = 0.0f;
    if (i >= predelay) {
      // A low-cut on the way in keeps the bass out of the tail, so the mix stays clear.
      input = tone.High(0.015f * (send.left[i - predelay] + send.right[i - predelay]), 220.0);
    }
    wet.left[i] = left.Process(input, feedback, damping);
    wet.right[i] = right.Process(input, feedback, damping);
  }
  return wet;
}

Stereo PingPongDelay(const Stereo& send, const DelaySettings& settings) {
  const std::size_t length = std::max<std::size_t>(1, ToFrames(settings.seconds));
  std::vector<float> left_line(length, 0.0f);
  std::vector<float> right_line(length, 0.0f);
  Svf left_tone;
  Svf right_tone;
  Stereo wet(send.Frames());
  std::size_t index = 0;
  for (std::size_t i = 0; i < send.Frames(); ++i) {
    const float from_left = left_line[index];
    const float from_right = right_line[index];
    const auto feedback = static_cast<float>(settings.feedback);
    // The input enters on the left; each repeat crosses to the other side.
    left_line[index] = 0.5f * (send.left[i] + send.right[i]) +
                       feedback * right_tone.Low(from_right, settings.tone_hz);
    right_line[index] = feedback * left_tone.Low(from_left, settings.tone_hz);
    wet.left[i] = from_left;
    wet.right[i] = from_right;
    if (++index == length) {
      index = 0;
    }
  }
  return wet;
}

void MixInto(Stereo& into, const Stereo& from, float gain) {
  if (into.Frames() < from.Frames()) {
    into.Resize(from.Frames());
  }
  for (std::size_t i = 0; i < from.Frames(); ++i) {
    into.left[i] += gain * from.left[i];
    into.right[i] += gain * from.right[i];
  }
}

void FoldLoop(Stereo& audio, std::size_t loop_frames) {
  for (std::size_t i = loop_frames; i < audio.Frames(); ++i) {
    audio.left[i % loop_frames] += audio.left[i];
    audio.right[i % loop_frames] += audio.right[i];
  }
  audio.Resize(loop_frames);
}

}  // namespace synth
