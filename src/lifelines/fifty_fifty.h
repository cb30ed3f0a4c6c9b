#pragma once

namespace tallerion {
class App;
}

namespace tallerion::lifelines {

// The fifty-fifty, behind Label28: removes the two wrong options that FiftyFiftyCuts lists
// for the correct letter, once per game, and marks the question for the telephone and the
// audience poll.
void UseFiftyFifty(App& app);

}  // namespace tallerion::lifelines
