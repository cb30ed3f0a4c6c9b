#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/form.h"

namespace tallerion {

struct InputEvent;

// The stack of forms in one window: the frontmost visible form is the one painted and the
// only one that gets input, and only while it is enabled.
class Desktop {
 public:
  void Register(Form& form);

  void Show(Form& form);
  void Hide(Form& form);
  Form* Front() const;
  // Every form of the window, back to front, shown or not.
  const std::vector<Form*>& Forms() const { return forms_; }

  // The high-contrast look: every text drawn to stand out from what lies under it. The player's
  // choice for the run, for every screen.
  bool HighContrast() const { return high_contrast_; }
  void SetHighContrast(bool on) {
    high_contrast_ = on;
    Invalidate();
  }

  // Grows whenever anything a paint shows may have changed.
  std::uint64_t Revision() const { return revision_; }
  void Invalidate() { ++revision_; }

  // Routes one pointer event to the front form, its hit control or its own handlers, and one
  // key or text event to the front form's focused text box.
  void Dispatch(const InputEvent& event);

  // Clicks a control of the front form for a key, with a mouse click's checks: the form is
  // enabled, the control visible and enabled. Returns whether its handler ran.
  bool Activate(Control& control);
  // Keys that neither the front form nor its text box take: the program's own (mute).
  std::function<void(const InputEvent&)> onKey;
  // For the read-aloud voice: the keyboard's highlight reached an entry of a form; another
  // form came to the front (nullptr: none); text went into the front form's text box.
  std::function<void(Form& form, Control& entry)> onHighlight;
  std::function<void(Form* front)> onFrontChanged;
  std::function<void(const std::string& text)> onTyped;

  // The text box that gets the keyboard now, if the front form takes input and has one.
  TextBox* FocusedTextBox() const;
  // Where Ctrl+V in a text box takes its text from.
  void SetClipboard(std::function<std::string()> read) { clipboard_ = std::move(read); }

 private:
  // A key for the front form's highlight and keys; false if the form does not take it.
  bool DispatchFormKey(Form& form, const InputEvent& event);
  void DispatchKey(Form& form, const InputEvent& event);

  // Runs a change of the stack and tells whether it brought another form to the front.
  template <class Change>
  void Restacking(Change change);

  std::vector<Form*> forms_;  // back to front
  std::uint64_t revision_ = 1;
  bool high_contrast_ = false;
  // The press that a release must match to make a click.
  Form* pressed_form_ = nullptr;
  Control* pressed_control_ = nullptr;
  bool pressed_ = false;
  std::function<std::string()> clipboard_;
};

}  // namespace tallerion
