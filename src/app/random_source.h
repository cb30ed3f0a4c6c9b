#pragma once

#include <random>

namespace tallerion {

// The program's one generator of uniform reals in [0, 1). The question draw, the telephone and
// the audience poll draw from it; the game screen and the telephone seed it from the clock.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Uniform() = 0;
  virtual void SeedFromClock() = 0;
};

// The game's generator: a Mersenne twister seeded from the high-resolution clock, so reseeds in
// quick succession still differ.
class ClockSeededRandom : public RandomSource {
 public:
  double Uniform() override;
  void SeedFromClock() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace tallerion
