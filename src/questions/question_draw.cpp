#include "questions/question_draw.h"

#include "questions/question_bank.h"

namespace tallerion {

namespace {

int Below(int n, double uniform) {
  return static_cast<int>(n * uniform);
}

}  // namespace

int DrawSlot(int level, const std::function<double()>& uniform) {
  const int last = LastSlot(level);  // throws for a level outside 1..15
  for (;;) {
    const int group = Below(5, uniform());
    if (group < 1 || group > 4)
      continue;
    const int candidate = Below(kDrawBounds[static_cast<std::size_t>(group - 1)], uniform());
    if (candidate < kFirstSlot || candidate > last)
      continue;
    return candidate;
  }
}

}  // namespace tallerion
