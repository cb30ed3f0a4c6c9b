#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/file_chooser_request.h"
#include "toolkit/input_event.h"

namespace tallerion {

class Desktop;

// What the game needs from the machine: a monotonic clock, input, a window to paint, and a
// modal message box. SdlPlatform is the real one, HeadlessPlatform the one tests script.
class Platform {
 public:
  virtual ~Platform() = default;

  // Seconds on a monotonic clock; never jumps with the wall clock.
  virtual double Now() = 0;

  // Sleeps until the next input event and returns it, or returns nothing once the deadline
  // (on the Now() clock) has passed. Without a deadline it returns nothing only when no input
  // can ever come again (the end of a test script).
  virtual std::optional<InputEvent> NextEvent(std::optional<double> deadline) = 0;

  // Paints the desktop's front form if anything changed since the last paint.
  virtual void Present(const Desktop& desktop) = 0;

  // A modal box with an OK button only; returns when it is closed.
  virtual void ShowMessage(std::string_view title, std::string_view text) = 0;

  // True once no input can come again and the top level should return (a finished test script).
  virtual bool InputEnded() const { return false; }
  // The text on the system clipboard, for pasting; a platform without one pastes nothing.
  virtual std::string ClipboardText() { return {}; }
  // Opens the desktop's file chooser in front of the window, without waiting for it: its answer
  // comes later as a Chosen event (the file's path; empty if none was chosen) or as a
  // NoChooser event where the desktop has none. A request while one is open is passed over.
  // False at once where this platform has no way to ask.
  virtual bool ChooseFile(const FileChooserRequest& /*request*/) { return false; }
  // Safe from any thread: a NextEvent sleeping now, or the next one, returns a Wake event soon,
  // so news from another thread is taken without the loop ever polling for it. Wakes that come
  // before the first one is taken make one event.
  virtual void Wake() {}
};

}  // namespace tallerion
