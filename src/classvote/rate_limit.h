#pragma once

#include <array>
#include <chrono>
#include <cstddef>

namespace tallerion::classvote {

// At most kRequests requests in any one second: the times of the last ones are kept, and a
// request within a second of the oldest of them is refused (and not kept).
class RateLimit {
 public:
  static constexpr std::size_t kRequests = 10;
  using Clock = std::chrono::steady_clock;

  bool Allow(Clock::time_point now);

 private:
  std::array<Clock::time_point, kRequests> times_{};
  std::size_t next_ = 0;
  std::size_t used_ = 0;
};

}  // namespace tallerion::classvote
