#include "toolkit/form_keys.h"

#include <algorithm>

#include "toolkit/control.h"

namespace tallerion {

namespace {

bool Available(const Control* control) {
  return control != nullptr && control->Visible() && control->Enabled();
}

}  // namespace

void FormKeys::AddEntry(Control& entry, std::vector<Control*> also) {
  entries_.push_back(&entry);
  stands_for_[&entry] = &entry;
  for (Control* other : also)
    stands_for_[other] = &entry;
}

void FormKeys::Bind(Key key, Control& control) {
  bound_[key] = &control;
}

Control* FormKeys::Bound(Key key) const {
  const auto it = bound_.find(key);
  return it != bound_.end() ? it->second : nullptr;
}

template <class Change>
void FormKeys::Changing(Change change) {
  const Control* before = Outlined();
  change();
  if (Outlined() != before && outlineChanged)
    outlineChanged();
}

Control* FormKeys::EntryFor(const Control* hit) const {
  const auto it = stands_for_.find(hit);
  return it != stands_for_.end() ? it->second : nullptr;
}

void FormKeys::Move(Control* entry) {
  Changing([&] {
    highlight_ = entry;
    shown_ = true;
    keyed_ = true;
  });
  if (look)
    look(entry);
  if (reached)
    reached(*entry);
}

Rect FormKeys::OutlineBox(const Control& entry) const {
  int left = entry.Left();
  int top = entry.Top();
  int right = left + entry.Width();
  int bottom = top + entry.Height();
  for (const auto& [control, stands_for] : stands_for_) {
    if (stands_for != &entry)
      continue;
    left = std::min(left, control->Left());
    top = std::min(top, control->Top());
    right = std::max(right, control->Left() + control->Width());
    bottom = std::max(bottom, control->Top() + control->Height());
  }
  return {left, top, right - left, bottom - top};
}

void FormKeys::Step(bool forward) {
  const int count = static_cast<int>(entries_.size());
  if (count == 0)
    return;
  const auto at = std::find(entries_.begin(), entries_.end(), highlight_);
  // From no highlight, forward starts at the first entry and backward at the last.
  int index = at != entries_.end() ? static_cast<int>(at - entries_.begin()) : (forward ? -1 : 0);
  for (int tried = 0; tried < count; ++tried) {
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    if (Available(entries_[static_cast<std::size_t>(index)])) {
      Move(entries_[static_cast<std::size_t>(index)]);
      return;
    }
  }
}

void FormKeys::ShowHighlight() {
  if (Available(highlight_)) {
    Move(highlight_);
    return;
  }
  highlight_ = nullptr;
  Step(true);
}

void FormKeys::PointerOver(Control* hit) {
  Control* entry = nullptr;
  if (hit != nullptr) {
    entry = EntryFor(hit);
    // Over anything else (a picture, a disabled entry) the highlight stays where it is.
    if (!Available(entry))
      return;
  }
  // A look the keys set is repainted for the pointer's entry; one the pointer set is left to the
  // form's own hover handlers, exactly as before there were keys.
  if (keyed_ && entry != highlight_ && look)
    look(entry);
  Changing([&] {
    highlight_ = entry;
    keyed_ = false;
  });
}

void FormKeys::PointerPressed() {
  Changing([&] { shown_ = false; });
}

void FormKeys::Forget(const Control& control) {
  if (highlight_ == &control)
    Changing([&] { highlight_ = nullptr; });
}

void FormKeys::Reset() {
  if (look)
    return;  // a form with its own look keeps it while covered, as its hover handlers do
  Changing([&] {
    highlight_ = nullptr;
    shown_ = false;
    keyed_ = false;
  });
}

}  // namespace tallerion
