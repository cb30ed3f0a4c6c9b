#include <algorithm>

#include "toolkit/desktop.h"
#include "toolkit/input_event.h"

// Keys on the desktop: the front form's highlight and keys first, then its text box, then the
// program's own keys. A key only ever clicks a control the way a mouse click would.
namespace tallerion {

bool Desktop::Activate(Control& control) {
  Form* form = Front();
  if (form == nullptr || !form->Enabled() || !control.Visible() || !control.Enabled())
    return false;
  const auto& controls = form->Controls();
  if (std::none_of(controls.begin(), controls.end(),
                   [&control](const auto& c) { return c.get() == &control; })) {
    return false;
  }
  // Copied first, since the handler may replace itself while it runs.
  const std::function<void()> handler = control.onClick;
  if (!handler)
    return false;
  handler();
  return true;
}

bool Desktop::DispatchFormKey(Form& form, const InputEvent& event) {
  FormKeys& keys = form.Keys();
  if (keys.Empty() || event.modifiers.ctrl || event.modifiers.alt)
    return false;
  // A key the form takes is swallowed while the form is disabled, as a click would be. Moving
  // the highlight may repeat while the key is held; clicking never does.
  switch (event.key) {
    case Key::Tab:
    case Key::Up:
    case Key::Down:
      if (!keys.HasEntries())
        return false;
      if (form.Enabled())
        keys.Step(event.key == Key::Tab ? !event.modifiers.shift : event.key == Key::Down);
      return true;
    case Key::Space:
      if (FocusedTextBox() != nullptr)
        return false;  // a blank typed into the box
      [[fallthrough]];
    case Key::Return:
      if (!keys.HasEntries() && keys.Default() == nullptr)
        return false;
      if (!form.Enabled() || event.repeat)
        return true;
      if (keys.Shown()) {
        Activate(*keys.Highlight());
      } else if (keys.Default() != nullptr) {
        Activate(*keys.Default());
      } else {
        keys.ShowHighlight();
      }
      return true;
    default: {
      Control* bound = keys.Bound(event.key);
      if (bound == nullptr)
        return false;
      if (!event.repeat)
        Activate(*bound);
      return true;
    }
  }
}

void Desktop::DispatchKey(Form& form, const InputEvent& event) {
  if (DispatchFormKey(form, event))
    return;
  if (TextBox* box = FocusedTextBox()) {
    box->KeyDown(event.key, event.modifiers, clipboard_);
    return;
  }
  if (onKey)
    onKey(event);
}

}  // namespace tallerion
