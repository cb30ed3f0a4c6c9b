#include "lifelines/fifty_fifty.h"

#include "app/app.h"
#include "lifelines/lifeline_tables.h"
#include "lifelines/lifeline_wait.h"
#include "screens/game_screen.h"

namespace tallerion::lifelines {

namespace {

// A removed option can neither be seen nor chosen.
void RemoveOption(screens::Form6& form, int option) {
  for (Label* label : {&form.LetterLabel(option), &form.TextLabel(option)}) {
    label->SetCaption("");
    label->SetEnabled(false);
  }
}

}  // namespace

void UseFiftyFifty(App& app) {
  screens::Form6& form = app.Form6();
  const StateFiles& state = app.State();
  // Unguarded steps: a failed write is passed over, a failed read taken as empty.
  state.WriteStateFile("kozi.yyy", "1");
  const StateValue audience = state.ReadStateFile("volt.hlp").value_or(StateValue{});
  if (audience.Equals(1)) {
    form.SetLifelineEnabled(form.Label26, false);
  } else if (audience.Equals(0)) {
    form.SetLifelineEnabled(form.Label26, true);
  }
  form.Line89.SetVisible(true);
  form.Line90.SetVisible(true);
  if (state.ReadStateFile("hoho.hel").value_or(StateValue{}).Equals(1))
    return;  // already used in this game

  app.Audio().PlayOnce("help1.wav");
  if (!WaitInSameGame(app, 1))
    return;
  app.Audio().PlayLoop("gond.wav");
  form.SetLifelineEnabled(form.Label28, false);

  // Guarded from here: a step that fails is skipped.
  state.DeleteStateFile("hoho.hel");
  state.WriteStateFile("hoho.hel", "1");
  state.WriteStateFile("hohoh.hel", "1");
  state.WriteStateFile("hoho3.hel", "1");
  if (auto letter = state.ReadStateFile("jovalasz.xxx"))
    form.LifelineLetter() = std::move(*letter);  // a failed read keeps the letter read before
  // A letter that is no option removes nothing.
  if (const auto correct = OptionOfLetter(form.LifelineLetter())) {
    for (const int option : FiftyFiftyCuts(*correct))
      RemoveOption(form, option);
  }
}

}  // namespace tallerion::lifelines
