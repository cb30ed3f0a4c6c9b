#pragma once

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The result screen of a wrong answer: the verdict and the safe prize.
class Form9 : public Form {
 public:
  explicit Form9(App& app);

  Label& Label1;  // "Sajnos rossz választ adott a kérdésre !"
  Label& Label3;  // "Nyereménye :"
  Label& Label4;  // the safe prize, set by the answer evaluation
  Command& Command1;

 private:
  void BackToMenuAfterWrongAnswer();

  App& app_;
};

}  // namespace tallerion::screens
