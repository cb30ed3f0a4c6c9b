#include "toolkit/desktop.h"

#include <algorithm>

#include "toolkit/input_event.h"

namespace tallerion {

namespace {

using Handler = std::function<void()>;

// Runs the hit control's handler, or the form's own where no control is hit. A disabled control
// swallows the event: it does not fall through to the form. The handler is copied first, since
// it may replace itself while it runs.
void Deliver(Form& form, Control* hit, Handler Control::*control_event, Handler Form::*form_event) {
  if (!form.Enabled())
    return;
  Handler handler;
  if (hit != nullptr) {
    if (hit->Enabled())
      handler = hit->*control_event;
  } else {
    handler = form.*form_event;
  }
  if (handler)
    handler();
}

}  // namespace

void Desktop::Register(Form& form) {
  form.desktop_ = this;
  form.keys_.reached = [this, &form](Control& entry) {
    if (onHighlight)
      onHighlight(form, entry);
  };
  if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end()) {
    forms_.insert(forms_.begin(), &form);
  }
}

template <class Change>
void Desktop::Restacking(Change change) {
  const Form* before = Front();
  change();
  Form* after = Front();
  if (after != before && onFrontChanged)
    onFrontChanged(after);
}

void Desktop::Show(Form& form) {
  Register(form);
  Restacking([&] {
    forms_.erase(std::find(forms_.begin(), forms_.end(), &form));
    forms_.push_back(&form);
    form.visible_ = true;
  });
  Invalidate();
}

void Desktop::Hide(Form& form) {
  if (!form.visible_)
    return;
  Restacking([&] { form.visible_ = false; });
  Invalidate();
}

Form* Desktop::Front() const {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    if ((*it)->Visible())
      return *it;
  }
  return nullptr;
}

TextBox* Desktop::FocusedTextBox() const {
  const Form* form = Front();
  return form != nullptr && form->Enabled() ? form->FocusedTextBox() : nullptr;
}

void Desktop::Dispatch(const InputEvent& event) {
  Form* form = Front();
  if (form == nullptr)
    return;
  using Type = InputEvent::Type;
  if (event.type == Type::KeyDown) {
    DispatchKey(*form, event);
    return;
  }
  if (event.type == Type::TextInput) {
    if (TextBox* box = FocusedTextBox()) {
      box->Insert(event.text);
      if (onTyped)
        onTyped(event.text);
    }
    return;
  }
  if (event.type != Type::MouseDown && event.type != Type::MouseUp &&
      event.type != Type::MouseMove) {
    return;
  }
  Control* hit = form->HitTest(event.at);
  if (event.type == Type::MouseMove && form->Enabled())
    form->Keys().PointerOver(hit);

  if (event.type == Type::MouseDown) {
    form->Keys().PointerPressed();
    // A press in a text box gives it the keyboard and puts its caret there.
    if (hit != nullptr && hit->Kind() == ControlKind::TextBox && hit->Enabled() &&
        form->Enabled()) {
      auto& box = static_cast<TextBox&>(*hit);
      form->Focus(box);
      box.PlaceCaretAt(event.at);
    }
    pressed_ = true;
    pressed_form_ = form;
    pressed_control_ = hit;
    return;
  }

  if (event.type == Type::MouseUp) {
    const bool same_target = pressed_ && pressed_form_ == form && pressed_control_ == hit;
    pressed_ = false;
    pressed_form_ = nullptr;
    pressed_control_ = nullptr;
    if (same_target)
      Deliver(*form, hit, &Control::onClick, &Form::onClick);
    return;
  }
  Deliver(*form, hit, &Control::onMouseMove, &Form::onMouseMove);
}

}  // namespace tallerion
