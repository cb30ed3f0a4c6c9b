#pragma once

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The game screen's "Kilépés": abandons the game and returns to the main menu, no result.
void BackToMenu(App& app);

}  // namespace tallerion::screens
