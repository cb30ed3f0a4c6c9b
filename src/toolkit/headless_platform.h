#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform.h"

namespace tallerion {

// A platform without a window, for tests and tools: a virtual clock and a script of timed
// input. Waiting jumps the clock to the next scripted event or deadline, so minutes of play
// take milliseconds.
class HeadlessPlatform : public Platform {
 public:
  struct Message {
    double at;
    std::string title;
    std::string text;
  };

  explicit HeadlessPlatform(double start_time = 1000.0);

  // Script, in virtual time. A named control is looked up on the front form when its time
  // comes; the pointer goes to the middle of its box and hit testing does the rest.
  void ClickAt(double at, std::string control);
  void MoveOverAt(double at, std::string control);
  void MoveToAt(double at, Point point);
  void ClickPointAt(double at, Point point);
  void CloseAt(double at);
  // Runs a check of the test's own when the clock reaches the time, inside whatever loop is
  // dispatching then (a wait's, or the top level's).
  void ProbeAt(double at, std::function<void()> probe);
  // Keeps the top level running (and its timer ticking) until the clock reaches the time, even
  // after the script's last input. Without it the top level returns once the script is done.
  void StopAt(double at) { stop_at_ = at; }
  // Keyboard: text as the keyboard or an input method sends it (UTF-8), and single keys.
  void TypeAt(double at, std::string utf8);
  // A repeated key is one the keyboard sends again while it is held down.
  void KeyAt(double at, Key key, Modifiers modifiers = {}, bool repeat = false);
  // A file dropped on the window.
  void DropAt(double at, std::string path);
  // The desktop's file chooser: how it answers each request, `after` seconds later. Without
  // one, ChooseFile finds none (returns false).
  struct ChooserScript {
    enum class Answer { File, NoFile, NoChooser } answer = Answer::File;
    std::string path{};
    double after = 2;
  };
  void SetFileChooser(ChooserScript script) { chooser_ = std::move(script); }
  bool ChooseFile(const FileChooserRequest& request) override;
  // Every request the game made, open or answered.
  const std::vector<FileChooserRequest>& ChooserRequests() const { return chooser_requests_; }
  // What the system clipboard holds, for pasting.
  void SetClipboard(std::string text) { clipboard_ = std::move(text); }
  std::string ClipboardText() override { return clipboard_; }

  double Now() override { return now_; }
  std::optional<InputEvent> NextEvent(std::optional<double> deadline) override;
  void Present(const Desktop& desktop) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  bool InputEnded() const override;

  const std::vector<Message>& Messages() const { return messages_; }
  // Calls of NextEvent that had to wait: a spin would make this grow without input.
  int Sleeps() const { return sleeps_; }

 private:
  struct Action {
    double at;
    enum class Kind { Click, Move, Close, Probe, Type, Key, Drop, Chooser } kind;
    std::string control;
    Point point;
    std::function<void()> probe{};
    // Keyboard actions, set by name.
    std::string text{};
    Key key = Key::Unknown;
    Modifiers modifiers{};
    bool repeat = false;
    // A chooser's answer: the desktop has none.
    bool no_chooser = false;
  };
  void Expand(const Action& action);

  double now_;
  std::deque<Action> script_;  // in time order
  std::deque<InputEvent> queued_;
  std::optional<double> stop_at_;
  const Desktop* desktop_ = nullptr;
  std::vector<Message> messages_;
  int sleeps_ = 0;
  std::string clipboard_;
  std::optional<ChooserScript> chooser_;
  std::vector<FileChooserRequest> chooser_requests_;
  bool chooser_open_ = false;
};

}  // namespace tallerion
