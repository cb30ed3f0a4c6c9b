#include "screens/progress_count.h"

#include <algorithm>
#include <cmath>

#include "state/state_files.h"

namespace tallerion::screens {

long long ReadProgressCount(const StateFiles& state) {
  constexpr double kLimit = 1e9;
  const auto value = state.ReadStateFile("tart.ker");
  const auto number = value ? value->AsNumber() : std::nullopt;
  if (!number || !std::isfinite(*number))
    return 0;
  return static_cast<long long>(std::clamp(std::trunc(*number), -kLimit, kLimit));
}

}  // namespace tallerion::screens
