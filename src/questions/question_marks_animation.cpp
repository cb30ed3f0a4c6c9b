#include "questions/question_marks_animation.h"

#include <array>

namespace tallerion {

namespace {

constexpr double kStepSeconds = 1.0;

}  // namespace

void QuestionMarksAnimation::Stop(EventLoop& loop) {
  if (picture_ == nullptr)
    return;
  loop.ClearTopLevelTimer();
  picture_ = nullptr;
}

void QuestionMarksAnimation::Start(EventLoop& loop, Image& picture, int full_width,
                                   int full_height) {
  Stop(loop);
  picture_ = &picture;
  full_width_ = full_width;
  full_height_ = full_height;
  phase_ = 0;
  steps_ = 0;
  Step();
  loop.SetTopLevelTimer(kStepSeconds, [this] { Step(); });
}

bool QuestionMarksAnimation::StepEndsPhase(const Phase& phase) {
  Image& picture = *picture_;
  if (phase.height) {
    const int height = picture.Height() + phase.step;
    picture.SetHeight(height);
    return phase.step < 0 ? height <= 0 : height >= full_height_;
  }
  const int width = picture.Width() + phase.step;
  picture.SetWidth(width);
  return phase.step < 0 ? width <= 0 : width >= full_width_;
}

void QuestionMarksAnimation::Step() {
  static constexpr std::array<Phase, 4> kPhases{{
      {true, -100, 15},
      {true, +100, 15},
      {false, -200, 18},
      {false, +200, 19},
  }};
  if (picture_ == nullptr)
    return;
  // A step that ends its phase is followed at once by the next phase's first step, so the
  // picture is never seen at height or width 0. Four phases at most: two neighbours can never
  // both end on their first step.
  for (std::size_t guard = 0; guard < kPhases.size(); ++guard) {
    const Phase& phase = kPhases[static_cast<std::size_t>(phase_)];
    ++steps_;
    const bool ended = StepEndsPhase(phase);
    if (ended || steps_ >= phase.limit) {
      phase_ = (phase_ + 1) % static_cast<int>(kPhases.size());
      steps_ = 0;
    }
    if (!ended)
      return;  // the wait of a second follows
  }
}

}  // namespace tallerion
