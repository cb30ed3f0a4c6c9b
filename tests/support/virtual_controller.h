#pragma once

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/gamepads.h"

namespace tallerion::testing {

// A game controller made of nothing: SDL's virtual joystick with every button and axis of the
// standard layout, which SDL's controller database takes as a controller of its own. It is
// plugged in and pulled out, and its buttons and stick moved, on the spot and in order, so
// what the game sees does not depend on the machine's speed or on a device being there.
class VirtualController {
 public:
  VirtualController() = default;
  ~VirtualController() { PullOut(); }
  VirtualController(const VirtualController&) = delete;
  VirtualController& operator=(const VirtualController&) = delete;

  void PlugIn() {
    if (id_)
      return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Tallerion test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
      throw std::runtime_error(std::string("no virtual joystick: ") + SDL_GetError());
    id_ = SDL_JoystickGetDeviceInstanceID(index);
    // SDL moves a joystick's state only while someone has it open; the game opens its own.
    joystick_ = SDL_JoystickOpen(index);
  }

  void PullOut() {
    if (!id_)
      return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == *id_) {
        SDL_JoystickDetachVirtual(i);
        break;
      }
    }
    id_.reset();
  }

  bool PluggedIn() const { return id_.has_value(); }

  void SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void SetAxis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
  }
  // The left stick.
  void SetStick(int x, int y) {
    SetAxis(SDL_CONTROLLER_AXIS_LEFTX, x);
    SetAxis(SDL_CONTROLLER_AXIS_LEFTY, y);
  }

 private:
  std::optional<SDL_JoystickID> id_;
  SDL_Joystick* joystick_ = nullptr;
};

// Every key the pads give for what SDL has queued, through the game's own translation.
inline std::vector<InputEvent> DrainPads(Gamepads& pads, double now) {
  std::vector<InputEvent> keys;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (auto key = pads.Translate(event, now))
      keys.push_back(*key);
  }
  return keys;
}

}  // namespace tallerion::testing
