#pragma once

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The first rules page: the goal of the game and the three lifelines, with links to the second
// page and back to the menu.
class Form3 : public Form {
 public:
  explicit Form3(App& app);

  // The page has no load step.
  void Load() {}

  // The menu's "Játékmenetről" entry.
  void OpenRules();
  // "Következő oldal >>>".
  void NextRulesPage();
  // "<<< Vissza a menübe".
  void RulesToMenu();

  // Front to back.
  Label& Label4;
  Label& Label5;
  Label& Label6;
  Label& Label7;
  Label& Label3;
  Label& Label2;
  Label& Label1;

 private:
  App& app_;
};

}  // namespace tallerion::screens
