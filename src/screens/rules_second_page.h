#pragma once

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The second rules page: rising difficulty, the safe prizes and the credits, with links to the
// first page and back to the menu.
class Form4 : public Form {
 public:
  explicit Form4(App& app);

  // The page has no load step.
  void Load() {}

  // "<<< Előző oldal".
  void PreviousRulesPage();
  // "<<< Vissza a menübe".
  void RulesToMenu();

  // Front to back; Label5, Label6 and Label8 are the credits.
  Label& Label9;
  Label& Label3;
  Label& Label4;
  Line& Line1;
  Label& Label5;
  Label& Label6;
  Label& Label8;
  Label& Label7;
  Label& Label2;
  Label& Label1;

 private:
  App& app_;
};

}  // namespace tallerion::screens
