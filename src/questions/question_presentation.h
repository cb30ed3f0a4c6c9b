#pragma once

namespace tallerion {

class App;

// Asks one question of the level, 1..15, on the game screen: draws a slot, reveals the question
// and its options over five seconds, unlocks them, writes the correct letter to jovalasz.xxx and
// starts the question-mark animation. A reveal whose game the player has left for the menu
// stops at the end of its wait.
void AskLevel(App& app, int level);

// Starts the question marks' slow clipping on the game screen, from the picture's current size,
// replacing any that runs: one step at once, then one a second from the top-level loop.
void AnimateQuestionMarks(App& app);

}  // namespace tallerion
