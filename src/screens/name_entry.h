#pragma once

#include "toolkit/control.h"
#include "toolkit/form.h"
#include "toolkit/text_box.h"

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The name entry: one text box for the player's name and a button that stores it in name.szl
// and returns to the menu. Any text is taken, the empty one included; the box keeps it between
// openings.
class Form2 : public Form {
 public:
  explicit Form2(App& app);

  // The screen has no load step.
  void Load() {}

  // The menu's "Név megadása" entry.
  void OpenNameEntry();
  // The button.
  void SaveName();

  // In the layout's order; the text box and the button lie in front of the label.
  Label& Label1;
  TextBox& Text1;
  Command& Command1;

 private:
  App& app_;
};

}  // namespace tallerion::screens
