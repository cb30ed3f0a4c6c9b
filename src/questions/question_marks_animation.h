#pragma once

#include "toolkit/control.h"
#include "toolkit/event_loop.h"

namespace tallerion {

// The slow clipping of the question-mark picture while the player thinks: the height shrinks
// and grows, then the width, one step a second, for ever. It advances only from the top-level
// loop, so it holds still while any handler runs, and only one runs at a time.
class QuestionMarksAnimation {
 public:
  // Stops a running animation for good.
  void Stop(EventLoop& loop);
  // Starts from the picture's current size with phase 1: the first step at once, then one a
  // second. A running animation is replaced.
  void Start(EventLoop& loop, Image& picture, int full_width, int full_height);

 private:
  struct Phase {
    bool height;  // or width
    int step;     // twips added per step
    int limit;    // steps at most
  };
  void Step();
  bool StepEndsPhase(const Phase& phase);

  Image* picture_ = nullptr;
  int full_width_ = 0;
  int full_height_ = 0;
  int phase_ = 0;
  int steps_ = 0;
};

}  // namespace tallerion
