#pragma once

namespace tallerion {
class App;
}

namespace tallerion::lifelines {

// Waits, then tells whether the game that was on screen before the wait still is: a lifeline
// whose game the player left for the menu meanwhile stops there, silently.
bool WaitInSameGame(App& app, float seconds);

}  // namespace tallerion::lifelines
