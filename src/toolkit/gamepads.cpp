#include "toolkit/gamepads.h"

namespace tallerion {

namespace {

std::optional<InputEvent> KeyPress(Key key, bool repeat = false) {
  return InputEvent{.type = InputEvent::Type::KeyDown, .key = key, .repeat = repeat};
}

Key DirectionOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    default:
      return Key::Unknown;
  }
}

Key KeyOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Return;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Escape;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::PadStart;
    case SDL_CONTROLLER_BUTTON_Y:
      return Key::PadNorth;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return Key::PadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return Key::PadRightShoulder;
    default:
      return DirectionOf(button);
  }
}

}  // namespace

Gamepads::Gamepads() {
  // SDL names the face buttons of some pads by their labels, which would put "A" on the east
  // button there; by position, South presses and East goes back on every pad.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // Pads already plugged in are announced as added once the system starts, like later ones.
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Gamepads::~Gamepads() {
  pads_.clear();
  if (started_)
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open(int device_index) {
  // Announced twice (at start, and by the device itself) it is still one pad.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  if (id < 0 || pads_.contains(id))
    return;
  Pad pad;
  pad.controller.reset(SDL_GameControllerOpen(device_index));
  if (pad.controller == nullptr)
    return;  // gone again already, or not usable: the game goes on without it
  pads_.emplace(id, std::move(pad));
}

void Gamepads::Close(SDL_JoystickID id) {
  // A direction held on a pad pulled out is let go: it must not go on moving the highlight.
  if (repeating_ == id) {
    repeat_.Clear();
    repeating_ = -1;
  }
  pads_.erase(id);
}

std::optional<InputEvent> Gamepads::Press(SDL_JoystickID id, Key key, bool direction, double now) {
  if (direction) {
    repeat_.Press(key, now);
    repeating_ = id;
  }
  return KeyPress(key);
}

std::optional<InputEvent> Gamepads::Stick(SDL_JoystickID id, Pad& pad, double now) {
  const Key before = pad.stick.Held();
  const Key after = pad.stick.Follow(pad.x, pad.y);
  if (after == before)
    return std::nullopt;
  if (repeating_ == id)
    repeat_.Release(before);
  if (after == Key::Unknown)
    return std::nullopt;
  return Press(id, after, true, now);
}

std::optional<InputEvent> Gamepads::Translate(const SDL_Event& event, double now) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);
      return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN: {
      if (!pads_.contains(event.cbutton.which))
        return std::nullopt;
      const Key key = KeyOf(event.cbutton.button);
      if (key == Key::Unknown)
        return std::nullopt;
      return Press(event.cbutton.which, key, DirectionOf(event.cbutton.button) != Key::Unknown,
                   now);
    }
    case SDL_CONTROLLERBUTTONUP:
      if (repeating_ == event.cbutton.which)
        repeat_.Release(DirectionOf(event.cbutton.button));
      return std::nullopt;
    case SDL_CONTROLLERAXISMOTION: {
      const auto it = pads_.find(event.caxis.which);
      if (it == pads_.end())
        return std::nullopt;
      Pad& pad = it->second;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad.x = event.caxis.value;
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad.y = event.caxis.value;
      } else {
        return std::nullopt;
      }
      return Stick(event.caxis.which, pad, now);
    }
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> Gamepads::Repeat(double now) {
  if (const auto key = repeat_.Due(now))
    return KeyPress(*key, true);
  return std::nullopt;
}

}  // namespace tallerion
