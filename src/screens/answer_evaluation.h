#pragma once

namespace tallerion {
class App;
}

namespace tallerion::screens {

// A click on an option, letter 'A'..'D': locks the game screen, marks the choice, keeps the
// player in suspense, reveals the correct option and climbs the ladder (continue screen, or
// the win screen after the fifteenth) or ends the game with the safe prize.
void EvaluateAnswer(App& app, char letter);

// The fifteenth right answer: the win screen with the top prize and its line of praise.
void ShowWinResult(App& app);

}  // namespace tallerion::screens
