#include "questions/question_draw.h"

#include <stdexcept>
#include <string>

#include "questions/question_bank.h"
#include "questions/question_set.h"

namespace tallerion {

namespace {

int Below(int n, double uniform) {
  return static_cast<int>(n * uniform);
}

}  // namespace

int DrawSlot(int level, const std::function<double()>& uniform) {
  return DrawSlotUpTo(LastSlot(level), uniform);  // throws for a level outside 1..15
}

int DrawSlotUpTo(int last, const std::function<double()>& uniform) {
  if (last < kFirstSlot || last > kFirstSlot - 1 + kMaxQuestionsPerLevel)
    throw std::out_of_range("last slot " + std::to_string(last) + " is not in " +
                            std::to_string(kFirstSlot) + ".." +
                            std::to_string(kFirstSlot - 1 + kMaxQuestionsPerLevel));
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
