#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "screens/game_screen.h"

namespace tallerion::testing {

// Presses a control of the front screen as a player would: by a click, or by the keys a
// keyboard player uses for it (its own key, Enter on the default or on the shown highlight, or
// Tab and Down until the highlight is on it). Either way it happens at the same moment.
struct Hands {
  bool by_keys = false;
  // Other hands (a game pad's) that press instead, when given.
  std::function<void(GameFixture& game, double t, const std::string& control)> instead{};

  void Press(GameFixture& game, double t, const std::string& control, int steps = 0) const {
    if (instead) {
      instead(game, t, control);
      return;
    }
    if (!by_keys) {
      game.platform.ClickAt(t, control);
      return;
    }
    Form* front = game.app.Screens().Front();
    ASSERT_NE(front, nullptr);
    const Control* target = front->Find(control);
    ASSERT_NE(target, nullptr) << control;
    const FormKeys& keys = front->Keys();
    for (Key key : {Key::A, Key::B, Key::C, Key::D, Key::F, Key::T, Key::K, Key::Left, Key::Right,
                    Key::Escape}) {
      if (keys.Bound(key) == target) {
        game.platform.KeyAt(t, key);
        return;
      }
    }
    if (keys.Shown() ? keys.Highlight() == target : keys.Default() == target) {
      game.platform.KeyAt(t, steps % 2 == 0 ? Key::Return : Key::Space);
      return;
    }
    ASSERT_LT(steps, 8) << "no key reaches " << control << " on " << front->Name();
    // The menu is walked with Down, every other screen with Tab.
    game.platform.KeyAt(t, front->Name() == "Form1" ? Key::Down : Key::Tab);
    // A copy of the hands: the probe that runs this one is gone by then.
    game.platform.ProbeAt(
        t, [hands = *this, &game, t, control, steps] { hands.Press(game, t, control, steps + 1); });
  }
};

// A player who acts as soon as the screen lets them, by clicks or by keys: the next question,
// an answer or a walk-away as the plan says for the progress count, on the continue screen
// "Tovább" or "Kilépés", and on a result screen the way back to the menu. It looks at the
// screen every quarter of a second from `from` to `to`, in virtual time.
struct TwoWayPlayer {
  enum class Move { Right, Wrong, WalkAway };
  Hands hands;
  std::function<Move(long long progress)> plan = [](long long) { return Move::Right; };
  std::function<bool(long long progress)> quit_at_continue = [](long long) { return false; };
  // At this progress count the player uses the three lifelines, left to right, before answering.
  long long lifelines_at = -1;
  // Runs at every look, before the player acts: a test's own keys.
  std::function<void(GameFixture& game, double t)> also;

  void Play(GameFixture& game, double from, double to) {
    for (double t = from; t < to; t += 0.25)
      game.platform.ProbeAt(t, [this, &game, t] { Look(game, t); });
    game.platform.StopAt(to);
  }

 private:
  void Look(GameFixture& game, double t) {
    if (also)
      also(game, t);
    Form* front = game.app.Screens().Front();
    if (front == nullptr || !front->Enabled())
      return;
    const long long progress = game.dir.Has("tart.ker") ? std::stoll(game.dir.Get("tart.ker")) : 0;
    if (front->Name() == "Form7") {
      hands.Press(game, t, quit_at_continue(progress) ? "Label4" : "Label2");
      return;
    }
    if ((front->Name() == "Form8" || front->Name() == "Form9") && !left_result_) {
      left_result_ = true;
      hands.Press(game, t, "Command1");
      return;
    }
    if (front->Name() != "Form6")
      return;
    screens::Form6& form = game.app.Form6();
    if (form.Command1.Enabled()) {
      hands.Press(game, t, "Command1");
      return;
    }
    if (!form.Label1.Enabled() || !game.dir.Has("jovalasz.xxx"))
      return;
    if (progress == lifelines_at) {
      for (Label* area : {&form.Label28, &form.Label27, &form.Label26}) {
        if (area->Enabled() && !lifelines_used_.contains(area->Name())) {
          lifelines_used_.insert(area->Name());
          hands.Press(game, t, area->Name());
          return;
        }
      }
    }
    const char correct = game.dir.Get("jovalasz.xxx")[0];
    static constexpr std::array<const char*, 4> kLetterLabels{"Label1", "Label2", "Label4",
                                                              "Label5"};
    const auto label = [](char letter) { return kLetterLabels.at(letter - 'A'); };
    switch (plan(progress)) {
      case Move::Right:
        hands.Press(game, t, label(correct));
        break;
      case Move::Wrong:
        hands.Press(game, t, label(correct == 'A' ? 'B' : 'A'));
        break;
      case Move::WalkAway:
        hands.Press(game, t, "Command3");
        break;
    }
  }

  bool left_result_ = false;
  std::set<std::string> lifelines_used_;
};

}  // namespace tallerion::testing
