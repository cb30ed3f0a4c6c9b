#include "app/random_source.h"

#include <chrono>
#include <cstdint>

namespace tallerion {

double ClockSeededRandom::Uniform() {
  // The top 53 bits as a fraction: exactly uniform on [0, 1), never 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockSeededRandom::SeedFromClock() {
  engine_.seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

}  // namespace tallerion
