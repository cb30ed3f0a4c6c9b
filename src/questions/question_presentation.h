#pragma once

namespace tallerion {

class App;

// Asks one question of the level, 1..15, on the game screen: draws a slot, reveals the question
// and its options over five seconds, unlocks them, writes the correct letter to jovalasz.xxx and
// starts the question-mark animation. A reveal whose game the player has left for the menu
// stops at the end of its wait.
void AskLevel(App& app, int level);

}  // namespace tallerion
