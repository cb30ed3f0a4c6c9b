#include "toolkit/pad_direction.h"

#include <cstdlib>

namespace tallerion {

namespace {

// How far the stick is pushed towards an arrow's direction (negative: the other way).
int Towards(Key key, int x, int y) {
  switch (key) {
    case Key::Left:
      return -x;
    case Key::Right:
      return x;
    case Key::Up:
      return -y;
    case Key::Down:
      return y;
    default:
      return 0;
  }
}

}  // namespace

Key StickDirection::Follow(int x, int y) {
  Key pushed = Key::Unknown;
  if (std::abs(x) >= kPush || std::abs(y) >= kPush) {
    if (std::abs(x) > std::abs(y)) {
      pushed = x < 0 ? Key::Left : Key::Right;
    } else {
      pushed = y < 0 ? Key::Up : Key::Down;
    }
  }
  // A push that drifts a little across the diagonal or back towards the middle is still the
  // same push: one move, not two.
  if (held_ != Key::Unknown && Towards(held_, x, y) > kRelease &&
      (pushed == Key::Unknown || Towards(held_, x, y) >= kPush))
    return held_;
  held_ = pushed;
  return held_;
}

void PadRepeat::Press(Key key, double now) {
  held_ = key;
  next_ = now + kDelay;
}

void PadRepeat::Release(Key key) {
  if (key == held_)
    held_ = Key::Unknown;
}

std::optional<double> PadRepeat::Next() const {
  if (held_ == Key::Unknown)
    return std::nullopt;
  return next_;
}

std::optional<Key> PadRepeat::Due(double now) {
  if (held_ == Key::Unknown || now < next_)
    return std::nullopt;
  // A late wake moves once, not once for every interval it missed.
  while (next_ <= now)
    next_ += kInterval;
  return held_;
}

}  // namespace tallerion
