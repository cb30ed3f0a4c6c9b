// SplitMix64: a tiny generator with a fixed seed per sound, so every build writes the same bytes.
#pragma once

#include <cstdint>

namespace synth {

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Uniform in [-1, 1): white noise.
  float Noise() { return static_cast<float>(2.0 * Unit() - 1.0); }

 private:
  std::uint64_t state_;
};

}  // namespace synth
