#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "app/random_source.h"

namespace tallerion::testing {

// Hands out the values a test queued, then values of a fixed-seed engine. Reseeding touches
// neither: a scripted draw stays scripted.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 20261217) : engine_(seed) {}
  void Queue(std::initializer_list<double> values) { queued_.insert(queued_.end(), values); }
  double Uniform() override {
    ++draws_;
    if (!queued_.empty()) {
      const double value = queued_.front();
      queued_.pop_front();
      return value;
    }
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }
  void SeedFromClock() override { ++seeds_; }

  int Draws() const { return draws_; }
  int Seeds() const { return seeds_; }
  bool AllUsed() const { return queued_.empty(); }

 private:
  std::deque<double> queued_;
  std::mt19937_64 engine_;
  int draws_ = 0;
  int seeds_ = 0;
};

}  // namespace tallerion::testing
