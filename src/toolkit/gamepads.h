#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>

#include "toolkit/input_event.h"
#include "toolkit/pad_direction.h"

namespace tallerion {

// Every game controller that SDL's controller database knows, as it is plugged in and pulled
// out, turned into the keys a keyboard player would press: the pad drives the same highlight
// and the same key bindings, never a path of its own.
//
//   D-pad, left stick   arrow keys (a held direction repeats like a held key)
//   South (A)           Enter      East (B)  Escape
//   Start, Y, shoulders Key::PadStart, PadNorth, PadLeftShoulder, PadRightShoulder
//
// Buttons go by where they sit, not by what is printed on them, so South presses on every pad.
// Made after SDL's video is up; without a working controller system the game simply has no pad.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // The key for one of SDL's controller events, if it stands for one; opens and closes pads as
  // they come and go. Any other event gives nothing.
  std::optional<InputEvent> Translate(const SDL_Event& event, double now);
  // When a held direction moves again, so the wait can wake for it; nothing while none is held.
  std::optional<double> NextRepeat() const { return repeat_.Next(); }
  // The held direction's next move, once its time has come.
  std::optional<InputEvent> Repeat(double now);
  // Pads open now.
  int Count() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller{
        nullptr, SDL_GameControllerClose};
    int x = 0;
    int y = 0;
    StickDirection stick;
  };
  void Open(int device_index);
  void Close(SDL_JoystickID id);
  std::optional<InputEvent> Press(SDL_JoystickID id, Key key, bool direction, double now);
  std::optional<InputEvent> Stick(SDL_JoystickID id, Pad& pad, double now);

  bool started_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
  // One held direction for all pads: the last one pushed, on the pad that pushed it.
  PadRepeat repeat_;
  SDL_JoystickID repeating_ = -1;
};

}  // namespace tallerion
