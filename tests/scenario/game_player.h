#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "screens/continue_screen.h"
#include "screens/game_screen.h"

namespace tallerion::testing {

// A player who acts as soon as the screen lets them: the next question, then an answer (or a
// walk-away) as the plan says for the progress count, then "Tovább". It looks at the screen
// every quarter of a second, from `from` to `to` in virtual time.
struct Player {
  enum class Move { Right, Wrong, WalkAway };
  std::function<Move(long long progress)> plan = [](long long) { return Move::Right; };
  // When the player answered or walked away, in virtual time.
  std::vector<double> moves;

  void Play(GameFixture& game, double from, double to) {
    for (double t = from; t < to; t += 0.25)
      game.platform.ProbeAt(t, [this, &game, t] { Look(game, t); });
    game.platform.StopAt(to);
  }

  // The label that stands for an option letter, and one for a wrong letter.
  static std::string LabelOf(char letter) {
    switch (letter) {
      case 'A':
        return "Label1";
      case 'B':
        return "Label2";
      case 'C':
        return "Label4";
      default:
        return "Label5";
    }
  }

 private:
  void Look(GameFixture& game, double t) {
    Form* front = game.app.Screens().Front();
    if (front == nullptr || !front->Enabled())
      return;
    if (front->Name() == "Form7") {
      game.platform.ClickAt(t, "Label2");
      return;
    }
    if (front->Name() != "Form6")
      return;
    screens::Form6& form = game.app.Form6();
    if (form.Command1.Enabled()) {
      game.platform.ClickAt(t, "Command1");
      return;
    }
    const std::string letter = game.StateFile("jovalasz.xxx");
    if (!form.Label1.Enabled() || letter.empty())
      return;
    const long long progress = std::stoll(game.StateFile("tart.ker"));
    const char correct = letter[0];
    moves.push_back(t);
    switch (plan(progress)) {
      case Move::Right:
        game.platform.ClickAt(t, LabelOf(correct));
        break;
      case Move::Wrong:
        game.platform.ClickAt(t, LabelOf(correct == 'A' ? 'B' : 'A'));
        break;
      case Move::WalkAway:
        game.platform.ClickAt(t, "Command3");
        break;
    }
  }
};

}  // namespace tallerion::testing
