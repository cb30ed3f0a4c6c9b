#include "toolkit/event_loop.h"

namespace tallerion {

namespace {

// Keeps the nesting depth right however a handler leaves (the exit unwinds with an exception).
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

EventLoop::EventLoop(Platform& platform, Desktop& desktop)
    : platform_(platform), desktop_(desktop) {
  desktop_.SetClipboard([&platform] { return platform.ClipboardText(); });
}

bool EventLoop::DispatchNext(std::optional<double> deadline) {
  platform_.Present(desktop_);
  const auto event = platform_.NextEvent(deadline);
  if (!event)
    return false;
  if (event->type == InputEvent::Type::Close) {
    if (onClose)
      onClose();
    return true;
  }
  if (event->type == InputEvent::Type::Drop) {
    if (onDrop)
      onDrop(event->text);
    return true;
  }
  if (event->type == InputEvent::Type::Chosen) {
    if (onChooserAnswer)
      onChooserAnswer(event->text);
    return true;
  }
  if (event->type == InputEvent::Type::Wake) {
    if (onWake)
      onWake();
    return true;
  }
  if (event->type == InputEvent::Type::NoChooser) {
    if (onNoChooser)
      onNoChooser();
    return true;
  }
  if (onInput) {
    // Copied first, since the handler may clear itself while it runs.
    const auto filter = onInput;
    if (filter(*event))
      return true;
  }
  desktop_.Dispatch(*event);
  return true;
}

void EventLoop::RunUntil(double deadline, const std::function<bool()>& done) {
  DepthGuard guard(depth_);
  while (platform_.Now() < deadline && !(done && done())) {
    DispatchNext(deadline);
  }
  platform_.Present(desktop_);
}

void EventLoop::Run() {
  DepthGuard guard(depth_);
  for (;;) {
    if (platform_.InputEnded())
      return;
    std::optional<double> deadline;
    if (tick_ && next_tick_)
      deadline = next_tick_;
    const bool got_event = DispatchNext(deadline);
    if (tick_ && next_tick_ && platform_.Now() >= *next_tick_) {
      // Keep the cadence; after a handler held the timer, step at once and then a full
      // interval later.
      const double now = platform_.Now();
      next_tick_ =
          *next_tick_ + tick_interval_ > now ? *next_tick_ + tick_interval_ : now + tick_interval_;
      auto tick = tick_;
      tick();
      continue;
    }
    if (!got_event && !deadline)
      return;
  }
}

void EventLoop::SetTopLevelTimer(double interval_seconds, std::function<void()> tick) {
  tick_ = std::move(tick);
  tick_interval_ = interval_seconds;
  next_tick_ = platform_.Now() + interval_seconds;
}

void EventLoop::ClearTopLevelTimer() {
  tick_ = nullptr;
  next_tick_.reset();
}

}  // namespace tallerion
