#pragma once

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The next-question button: prepares the game screen for a new question (lifelines from their
// flag files, the poll chart hidden, the thinking music) and asks the question of the level
// after the progress count. Every step is guarded: one that fails is skipped.
void NextQuestion(App& app);

}  // namespace tallerion::screens
