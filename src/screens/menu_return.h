#pragma once

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The end of every way from a game back to the main menu: the game screen hidden and disabled,
// the menu enabled and in front with its music. Whatever of the game still waits stops there.
void EndGameAtMenu(App& app);

}  // namespace tallerion::screens
