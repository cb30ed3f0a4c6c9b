#pragma once

#include <string>

#include "toolkit/geometry.h"

namespace tallerion {

// Keys by what they mean, whatever the keyboard layout: the editing keys of a text box and
// enough others (letters, digits, function keys) for playing from the keyboard. A game pad
// presses the same keys, and the last four: its buttons that no key stands for.
// clang-format off
enum class Key {
  Unknown,
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  Backspace, Delete, Insert, Return, Escape, Tab, Space,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  PadStart, PadNorth, PadLeftShoulder, PadRightShoulder,
};
// clang-format on

// The modifier keys held with a key; left and right count alike.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

// Input as the toolkit sees it: pointer places are already in form twips.
struct InputEvent {
  enum class Type {
    MouseMove,
    MouseDown,
    MouseUp,
    Close,      // the player closed the window
    Expose,     // the window needs painting again, nothing else changed
    KeyDown,    // key, modifiers, repeat
    TextInput,  // text: what the keyboard or input method produced, UTF-8
    Drop,       // text: the path of a file dropped on the window
    Chosen,     // text: the file chosen in the desktop's file chooser; empty for none
    NoChooser,  // the desktop has no file chooser to ask
    Wake,       // another thread has news for the game (Platform::Wake)
  };
  Type type = Type::Expose;
  Point at{};
  Key key = Key::Unknown;
  Modifiers modifiers{};
  bool repeat = false;  // sent again by a key held down
  std::string text{};
};

}  // namespace tallerion
