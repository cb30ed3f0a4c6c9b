#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/desktop.h"
#include "toolkit/platform.h"

namespace tallerion {

// The one event loop of the program. The top level and every wait run it; handlers run nested
// inside whichever wait is dispatching. It never spins: it sleeps in the platform until the
// next input or deadline.
class EventLoop {
 public:
  EventLoop(Platform& platform, Desktop& desktop);

  // Dispatches events until the platform clock reaches the deadline, or until `done` (looked at
  // before the first event and after each one) says so.
  void RunUntil(double deadline, const std::function<bool()>& done = {});
  // The top level: dispatches until no input can ever come again.
  void Run();

  // How many loops are running inside one another (1 at the top level).
  int Depth() const { return depth_; }

  // A periodic step that runs only from the top level, never inside a handler.
  void SetTopLevelTimer(double interval_seconds, std::function<void()> tick);
  void ClearTopLevelTimer();

  // Called when the player closes the window.
  std::function<void()> onClose;
  // Called when a file is dropped on the window, with its path.
  std::function<void(const std::string& path)> onDrop;
  // Called with the file chooser's answer (an empty path: none chosen), or that there is none.
  std::function<void(const std::string& path)> onChooserAnswer;
  std::function<void()> onNoChooser;
  // Called when another thread woke the loop (Platform::Wake).
  std::function<void()> onWake;
  // Sees every pointer and key event before the forms do; returning true keeps it from them.
  // A notice that any click or key closes uses it.
  std::function<bool(const InputEvent& event)> onInput;

  Platform& platform() { return platform_; }

 private:
  bool DispatchNext(std::optional<double> deadline);

  Platform& platform_;
  Desktop& desktop_;
  int depth_ = 0;
  std::function<void()> tick_;
  double tick_interval_ = 0;
  std::optional<double> next_tick_;
};

}  // namespace tallerion
