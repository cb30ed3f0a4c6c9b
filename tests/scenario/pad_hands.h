#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "game_fixture.h"
#include "support/virtual_controller.h"
#include "toolkit/gamepads.h"

namespace tallerion::testing {

// A player's hands on a game pad: SDL's virtual controller, whose events the game's own
// Gamepads turns into keys, handed to the headless platform at the moment they come, as the
// real platform hands them to the game. A held direction repeats at the pads' own times.
class PadHands {
 public:
  // Real pads of the machine, if any, are counted out and never pressed.
  explicit PadHands(GameFixture& game)
      : game_(game), others_((DrainPads(pads_, 0), pads_.Count())) {}

  void PlugIn() {
    controller_.PlugIn();
    Deliver();
  }
  void PullOut() {
    controller_.PullOut();
    Deliver();
  }
  bool PluggedIn() const { return controller_.PluggedIn(); }
  // The pads the game has open besides the machine's own.
  int Pads() const { return pads_.Count() - others_; }

  void Hold(SDL_GameControllerButton button, bool down) {
    controller_.SetButton(button, down);
    Deliver();
  }
  void Tap(SDL_GameControllerButton button) {
    Hold(button, true);
    Hold(button, false);
  }
  void Stick(int x, int y) {
    controller_.SetStick(x, y);
    Deliver();
  }

  // Presses a control of the front screen as a pad player would: by its own button, or South
  // on the default or the shown highlight, or moving the highlight down until it is on it (by
  // the D-pad and the stick in turn).
  void Press(double t, const std::string& control, int steps = 0) {
    Form* front = game_.app.Screens().Front();
    ASSERT_NE(front, nullptr);
    const Control* target = front->Find(control);
    ASSERT_NE(target, nullptr) << control;
    const FormKeys& keys = front->Keys();
    const std::pair<Key, SDL_GameControllerButton> buttons[] = {
        {Key::PadStart, SDL_CONTROLLER_BUTTON_START},
        {Key::PadNorth, SDL_CONTROLLER_BUTTON_Y},
        {Key::PadLeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {Key::PadRightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {Key::Escape, SDL_CONTROLLER_BUTTON_B},
        {Key::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {Key::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    for (const auto& [key, button] : buttons) {
      if (keys.Bound(key) == target) {
        Tap(button);
        return;
      }
    }
    if (keys.Shown() ? keys.Highlight() == target : keys.Default() == target) {
      Tap(SDL_CONTROLLER_BUTTON_A);
      return;
    }
    ASSERT_LT(steps, 10) << "the pad reaches no " << control << " on " << front->Name();
    if (steps % 2 == 0) {
      Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    } else {
      Stick(0, 30000);
      Stick(0, 0);
    }
    game_.platform.ProbeAt(t, [this, t, control, steps] { Press(t, control, steps + 1); });
  }

 private:
  void Deliver() {
    const double now = game_.platform.Now();
    for (const InputEvent& key : DrainPads(pads_, now))
      game_.platform.KeyAt(now, key.key, key.modifiers, key.repeat);
    ScheduleRepeat();
  }
  // Wakes at the held direction's next move, as the real platform's wait does.
  void ScheduleRepeat() {
    const std::optional<double> next = pads_.NextRepeat();
    if (!next || next == repeat_probe_)
      return;
    repeat_probe_ = next;
    game_.platform.ProbeAt(*next, [this] {
      const double now = game_.platform.Now();
      if (const auto key = pads_.Repeat(now))
        game_.platform.KeyAt(now, key->key, key->modifiers, key->repeat);
      ScheduleRepeat();
    });
  }

  GameFixture& game_;
  Gamepads pads_;
  // Gone before the pads' system is.
  VirtualController controller_;
  int others_;
  std::optional<double> repeat_probe_;
};

}  // namespace tallerion::testing
