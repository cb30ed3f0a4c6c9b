#include "classvote/rate_limit.h"

namespace tallerion::classvote {

bool RateLimit::Allow(Clock::time_point now) {
  // times_[next_] is the oldest of the last kRequests once the ring is full.
  if (used_ == kRequests && now - times_[next_] < std::chrono::seconds(1))
    return false;
  times_[next_] = now;
  next_ = (next_ + 1) % kRequests;
  if (used_ < kRequests)
    ++used_;
  return true;
}

}  // namespace tallerion::classvote
