#pragma once

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The continue screen, shown over the game screen after each right answer below the top prize:
// the prize reached, and two buttons made of a word and a larger click area around it.
class Form7 : public Form {
 public:
  explicit Form7(App& app);

  // The load step: a pause and the screen's music before the first continue screen of a run.
  void Load();

  Label& Label1;  // the prize reached
  Label& Label2;  // "Tovább"
  Label& Label3;  // its click area
  Label& Label4;  // "Kilépés"
  Label& Label5;  // its click area

 private:
  App& app_;
};

// "Tovább": clears the game screen for the next question and unlocks the next-question button.
void ContinueGame(App& app);
// "Kilépés": leaves the game for the main menu without a result.
void QuitToMenu(App& app);

}  // namespace tallerion::screens
