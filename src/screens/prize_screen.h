#pragma once

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The result screen of a game the player stopped or won: congratulations, the player's name and
// the prize; after a full win also a line of praise.
class Form8 : public Form {
 public:
  explicit Form8(App& app);

  // The load step: hides the game screen and fills in the name.
  void Load();
  // Puts the stored name in Label2: the name file's whole first line, or "Anonymus" where it is
  // missing, unreadable, empty or "0". Runs again every time the screen is shown, so a name
  // entered since the last game is the one shown.
  void ShowPlayerName();

  Label& Label1;   // "Gratulálok !!!"
  Label& Label17;  // "Nagyon jól játszott !", after a full win only
  Label& Label2;   // the player's name
  Label& Label3;   // "nyereménye :"
  Label& Label4;   // the prize, set by the caller
  Command& Command1;

 private:
  void BackToMenuFromResult();

  App& app_;
};

}  // namespace tallerion::screens
