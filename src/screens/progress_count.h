#pragma once

namespace tallerion {
class StateFiles;
}

namespace tallerion::screens {

// The progress count of tart.ker as the answer, the walk-away and the continue screen read it.
// A file that cannot be read, an empty field or a text that is no number count as 0 (only a
// file changed from outside holds such things); a number is cut to a whole count within
// +-1 000 000 000, so a huge one cannot overflow when the count is raised.
long long ReadProgressCount(const StateFiles& state);

}  // namespace tallerion::screens
