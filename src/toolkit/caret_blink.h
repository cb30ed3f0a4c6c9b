#pragma once

#include <cmath>

namespace tallerion {

// When a text box's caret shows: on for one interval, off for the next, and on again from the
// start after every change, so it never hides while the player types. A window wakes only at
// the toggles, so a shown caret costs nothing in between.
class CaretBlink {
 public:
  static constexpr double kInterval = 0.53;  // seconds, the usual desktop blink

  void Restart(double now) { start_ = now; }
  bool On(double now) const { return static_cast<long long>(Phase(now)) % 2 == 0; }
  // The first moment after now at which the caret turns on or off.
  double NextToggle(double now) const { return start_ + (Phase(now) + 1) * kInterval; }

 private:
  double Phase(double now) const { return std::floor((now - start_) / kInterval); }
  double start_ = 0;
};

}  // namespace tallerion
