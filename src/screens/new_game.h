#pragma once

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The menu's new-game entry: resets the state files of a game and the game screen, and brings
// the game screen to the front with its next-question button enabled. The first game of a run
// creates the game screen, whose load step shows it with its own sound and pause.
void NewGame(App& app);

}  // namespace tallerion::screens
