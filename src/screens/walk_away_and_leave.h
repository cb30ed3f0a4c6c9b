#pragma once

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The game screen's "Megállok": the player stops and takes the prize reached; the correct
// option is revealed and the result screen names the prize.
void WalkAway(App& app);

// The game screen's "Kilépés": abandons the game and returns to the main menu, no result.
void BackToMenu(App& app);

}  // namespace tallerion::screens
