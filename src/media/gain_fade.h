#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace tallerion {

// The level of a sound that glides to silence and back over a few milliseconds instead of
// jumping: a sample cut straight from full to nought is heard as a click. The player's mute
// sets where it goes, from the game's thread; the sound's own thread applies it.
class GainFade {
 public:
  // Frames per second of the sound, and how long a whole fade lasts.
  explicit GainFade(int frame_rate, double seconds = 0.010);

  void SetAudible(bool audible) { audible_.store(audible, std::memory_order_relaxed); }
  // Whether the sound is wholly silent now: muted and the fade done.
  bool Silent() const { return gain_ <= 0.0 && !audible_.load(std::memory_order_relaxed); }

  // Applies the level to interleaved signed 16-bit frames in place, moving it towards its
  // target by an equal step at every frame.
  void Apply(std::int16_t* samples, std::size_t frames, int channels);

 private:
  std::atomic<bool> audible_{true};
  double gain_ = 1.0;
  double step_;
};

}  // namespace tallerion
