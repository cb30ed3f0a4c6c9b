#pragma once

#include <functional>
#include <map>
#include <vector>

#include "toolkit/geometry.h"
#include "toolkit/input_event.h"

namespace tallerion {

class Control;

// What the keyboard does on one form. Its entries share one highlight with the mouse: Up, Down
// and Tab move it, Enter or Space clicks it, the pointer moves it too. Some keys click one control
// straight away, and Enter clicks the form's default control while no highlight is shown. Every
// click goes through the desktop, with the checks a mouse click has.
class FormKeys {
 public:
  // Adds an entry at the end of the highlight order; `also` are controls that stand for the same
  // entry under the pointer (a larger click area around a word).
  void AddEntry(Control& entry, std::vector<Control*> also = {});
  // A key that clicks the control at once.
  void Bind(Key key, Control& control);
  // The control Enter clicks while no highlight is shown.
  void SetDefault(Control& control) { default_ = &control; }
  // A form that shows its highlight in a look of its own (the menu's hover colours) sets this;
  // its highlight is then always shown. Other forms get an outline from the renderer, shown once
  // keys have moved the highlight and hidden again by a mouse press.
  std::function<void(Control* entry)> look;
  // Told each time keys (or anything that steps the highlight) bring it to an entry, even the
  // one it was on: the voice reads the entry out.
  std::function<void(Control& entry)> reached;
  // Told whenever the outline moves, appears or goes, so the form is painted again.
  std::function<void()> outlineChanged;

  bool Empty() const { return entries_.empty() && bound_.empty() && default_ == nullptr; }
  bool HasEntries() const { return !entries_.empty(); }
  Control* Bound(Key key) const;
  Control* Default() const { return default_; }
  // Whether the control is an entry, or stands for one.
  bool IsEntry(const Control& control) const { return EntryFor(&control) != nullptr; }

  // The highlighted entry, shown or not.
  Control* Highlight() const { return highlight_; }
  // Whether the player can see the highlight.
  bool Shown() const { return highlight_ != nullptr && (look || shown_); }
  // The control the renderer outlines, if any.
  const Control* Outlined() const { return !look && shown_ ? highlight_ : nullptr; }
  // Where the outline goes round an entry: its box and those of the controls that stand for it.
  Rect OutlineBox(const Control& entry) const;

  // Moves the highlight to the next (or previous) entry that is visible and enabled, wrapping
  // round, and shows it.
  void Step(bool forward);
  // Shows the highlight where it is, or on the first entry that can take it.
  void ShowHighlight();

  // The pointer moved over a control (nullptr: over the form's own surface).
  void PointerOver(Control* hit);
  // A mouse press: the outline goes until keys move the highlight again.
  void PointerPressed();
  // The control can no longer be clicked (hidden or disabled): the highlight leaves it.
  void Forget(const Control& control);
  // The form was hidden: it comes back without a highlight, so an Enter meant for its default
  // is never taken by an entry chosen the time before.
  void Reset();

 private:
  Control* EntryFor(const Control* hit) const;
  // Runs a change and reports a change of the outline.
  template <class Change>
  void Changing(Change change);
  void Move(Control* entry);

  std::vector<Control*> entries_;
  std::map<const Control*, Control*> stands_for_;
  std::map<Key, Control*> bound_;
  Control* default_ = nullptr;
  Control* highlight_ = nullptr;
  bool shown_ = false;
  // The look was last set by keys: the pointer then repaints it when it takes the highlight.
  bool keyed_ = false;
};

}  // namespace tallerion
