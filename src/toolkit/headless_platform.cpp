#include "toolkit/headless_platform.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/desktop.h"

namespace tallerion {

HeadlessPlatform::HeadlessPlatform(double start_time) : now_(start_time) {}

namespace {

template <class T>
void InsertInTimeOrder(std::deque<T>& script, T action) {
  const auto it = std::upper_bound(script.begin(), script.end(), action.at,
                                   [](double at, const T& a) { return at < a.at; });
  script.insert(it, std::move(action));
}

}  // namespace

void HeadlessPlatform::ClickAt(double at, std::string control) {
  InsertInTimeOrder(script_, Action{at, Action::Kind::Click, std::move(control), {}});
}
void HeadlessPlatform::MoveOverAt(double at, std::string control) {
  InsertInTimeOrder(script_, Action{at, Action::Kind::Move, std::move(control), {}});
}
void HeadlessPlatform::MoveToAt(double at, Point point) {
  InsertInTimeOrder(script_, Action{at, Action::Kind::Move, {}, point});
}
void HeadlessPlatform::ClickPointAt(double at, Point point) {
  InsertInTimeOrder(script_, Action{at, Action::Kind::Click, {}, point});
}
void HeadlessPlatform::CloseAt(double at) {
  InsertInTimeOrder(script_, Action{at, Action::Kind::Close, {}, {}});
}
void HeadlessPlatform::ProbeAt(double at, std::function<void()> probe) {
  InsertInTimeOrder(script_, Action{at, Action::Kind::Probe, {}, {}, std::move(probe)});
}

void HeadlessPlatform::DropAt(double at, std::string path) {
  Action action{at, Action::Kind::Drop, {}, {}};
  action.text = std::move(path);
  InsertInTimeOrder(script_, std::move(action));
}

bool HeadlessPlatform::ChooseFile(const FileChooserRequest& request) {
  chooser_requests_.push_back(request);
  if (!chooser_)
    return false;
  if (chooser_open_)
    return true;
  chooser_open_ = true;
  Action action{now_ + chooser_->after, Action::Kind::Chooser, {}, {}};
  action.text = chooser_->answer == ChooserScript::Answer::File ? chooser_->path : "";
  action.no_chooser = chooser_->answer == ChooserScript::Answer::NoChooser;
  InsertInTimeOrder(script_, std::move(action));
  return true;
}

void HeadlessPlatform::TypeAt(double at, std::string utf8) {
  Action action{at, Action::Kind::Type, {}, {}};
  action.text = std::move(utf8);
  InsertInTimeOrder(script_, std::move(action));
}
void HeadlessPlatform::KeyAt(double at, Key key, Modifiers modifiers, bool repeat) {
  Action action{at, Action::Kind::Key, {}, {}};
  action.key = key;
  action.modifiers = modifiers;
  action.repeat = repeat;
  InsertInTimeOrder(script_, std::move(action));
}

void HeadlessPlatform::Expand(const Action& action) {
  using Type = InputEvent::Type;
  if (action.kind == Action::Kind::Probe) {
    action.probe();
    return;
  }
  if (action.kind == Action::Kind::Close) {
    queued_.push_back({Type::Close, {}});
    return;
  }
  if (action.kind == Action::Kind::Type) {
    queued_.push_back({.type = Type::TextInput, .text = action.text});
    return;
  }
  if (action.kind == Action::Kind::Drop) {
    queued_.push_back({.type = Type::Drop, .text = action.text});
    return;
  }
  if (action.kind == Action::Kind::Chooser) {
    chooser_open_ = false;
    queued_.push_back(action.no_chooser ? InputEvent{.type = Type::NoChooser}
                                        : InputEvent{.type = Type::Chosen, .text = action.text});
    return;
  }
  if (action.kind == Action::Kind::Key) {
    queued_.push_back({.type = Type::KeyDown,
                       .key = action.key,
                       .modifiers = action.modifiers,
                       .repeat = action.repeat});
    return;
  }
  Point at = action.point;
  if (!action.control.empty()) {
    const Form* front = desktop_ != nullptr ? desktop_->Front() : nullptr;
    const Control* control = front != nullptr ? front->Find(action.control) : nullptr;
    if (control == nullptr) {
      throw std::logic_error("scripted input: no control " + action.control + " on the front form");
    }
    at = control->Box().Centre();
  }
  if (action.kind == Action::Kind::Move) {
    queued_.push_back({Type::MouseMove, at});
  } else {
    queued_.push_back({Type::MouseMove, at});
    queued_.push_back({Type::MouseDown, at});
    queued_.push_back({Type::MouseUp, at});
  }
}

std::optional<InputEvent> HeadlessPlatform::NextEvent(std::optional<double> deadline) {
  for (;;) {
    if (!queued_.empty()) {
      const InputEvent event = queued_.front();
      queued_.pop_front();
      return event;
    }
    if (script_.empty() || (deadline && script_.front().at > *deadline))
      break;
    ++sleeps_;
    now_ = std::max(now_, script_.front().at);
    const Action action = script_.front();
    script_.pop_front();
    Expand(action);  // a probe queues nothing: go on to the next action
  }
  if (deadline) {
    ++sleeps_;
    // Stop once at the end of the script, so the top level can return there; a wait that
    // reaches further goes on to its own end at the next call.
    double target = *deadline;
    if (script_.empty() && stop_at_ && now_ < *stop_at_ && *stop_at_ < target)
      target = *stop_at_;
    now_ = std::max(now_, target);
  }
  return std::nullopt;
}

bool HeadlessPlatform::InputEnded() const {
  return script_.empty() && queued_.empty() && (!stop_at_ || now_ >= *stop_at_);
}

void HeadlessPlatform::Present(const Desktop& desktop) {
  // Nothing to paint; the desktop is kept to find scripted controls by name.
  desktop_ = &desktop;
}

void HeadlessPlatform::ShowMessage(std::string_view title, std::string_view text) {
  messages_.push_back({now_, std::string(title), std::string(text)});
}

}  // namespace tallerion
