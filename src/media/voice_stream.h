#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace tallerion {

// The voice's samples on their way from the synthesiser's thread to the sound device's: mono
// 16-bit samples at the synthesiser's rate in, mixed over whatever the device plays out. While
// an utterance is pending or sounding, everything else is held at a third of its level, with a
// short slope each way so the change never clicks. Each utterance has a number; samples of one
// that was cut off are refused, so the synthesiser can give up on it.
class VoiceStream {
 public:
  static constexpr float kHeldLevel = 1.0f / 3.0f;
  // How long the level takes to go down or come back up.
  static constexpr double kSlopeSeconds = 0.03;

  explicit VoiceStream(int rate) : rate_(rate) {}

  // Synthesiser's side. Begin drops whatever was queued and numbers a new utterance.
  unsigned Begin();
  // False once the utterance was cut off or replaced.
  bool Append(unsigned utterance, std::span<const std::int16_t> samples);
  // The utterance is synthesised whole; it sounds until its last sample.
  void Finish(unsigned utterance);
  // Silence at once.
  void Clear();

  // Device's side: mixes into interleaved signed 16-bit frames of the device's rate.
  void MixInto(std::span<std::int16_t> frames, int channels, int device_rate);

  // Whether an utterance is pending or sounding.
  bool Speaking();

 private:
  std::mutex mutex_;
  const int rate_;
  std::deque<std::int16_t> samples_;
  double position_ = 0;  // between samples_[0] and samples_[1]
  unsigned utterance_ = 0;
  bool pending_ = false;  // the synthesiser still works on the current utterance
  float level_ = 1.0f;    // of everything under the voice
};

}  // namespace tallerion
