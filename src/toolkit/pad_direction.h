#pragma once

#include <optional>

#include "toolkit/input_event.h"

namespace tallerion {

// Which way a pad's stick points, as an arrow key: the axis pushed furthest once it passes the
// dead zone, let go only when it comes back well inside it, so a stick resting near the edge
// does not flicker between pushed and centred. Key::Unknown while centred.
class StickDirection {
 public:
  // SDL's axes run from -32768 to 32767; y grows downwards.
  static constexpr int kPush = 16000;
  static constexpr int kRelease = 9000;

  // The direction after the stick moved to (x, y).
  Key Follow(int x, int y);
  Key Held() const { return held_; }

 private:
  Key held_ = Key::Unknown;
};

// A direction held on the pad (D-pad or stick) moves again and again like a held arrow key:
// after a first pause, then at a steady pace, until it is let go. Times on the platform's clock.
class PadRepeat {
 public:
  static constexpr double kDelay = 0.5;
  static constexpr double kInterval = 0.15;

  // The direction was pushed (its first move is the caller's); it repeats from kDelay on.
  void Press(Key key, double now);
  // Let go; a release of another direction than the one held changes nothing.
  void Release(Key key);
  void Clear() { held_ = Key::Unknown; }
  // When the next repeat is due, while a direction is held.
  std::optional<double> Next() const;
  // The direction to move again if its time has come by now; the one after is then scheduled.
  std::optional<Key> Due(double now);

 private:
  Key held_ = Key::Unknown;
  double next_ = 0;
};

}  // namespace tallerion
