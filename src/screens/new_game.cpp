#include "screens/new_game.h"

#include <string>
#include <string_view>

#include "app/app.h"
#include "screens/game_screen.h"
#include "screens/game_screen_layout.h"
#include "screens/prize_ladder.h"

namespace tallerion::screens {

void NewGame(App& app) {
  app.Audio().PlayLoop("jo.wav");
  app.Wait(3);
  Form6& form = app.Form6();  // the first time, its load step shows it and waits 4 seconds
  form.Image2.SetHeight(kQuestionMarksHeight);
  form.Image2.SetWidth(kQuestionMarksWidth);
  app.Audio().StopSound();

  // From here every step is guarded: a file that cannot be written is passed over.
  const StateFiles& state = app.State();
  for (const std::string_view name : {"tart.ker", "hoho.hel", "volt.hlp", "hoho1.hel", "hohoh.hel"})
    state.WriteStateFile(name, "0");
  form.SetCrossesVisible(false);
  state.WriteStateFile("hoho2.hel", "0");
  state.WriteStateFile("hoho3.hel", "0");
  form.Command1.SetEnabled(true);
  // A walk-away left enabled by the last game would find no question to walk away from.
  form.Command3.SetEnabled(false);
  // Nor may a lifeline left available by an abandoned game run before the first question.
  for (Label* area : {&form.Label26, &form.Label27, &form.Label28})
    form.SetLifelineEnabled(*area, false);
  for (Label* option : form.OptionLabels())
    option->SetEnabled(false);
  for (Label* label : {&form.Label6, &form.Label7, &form.Label8, &form.Label9, &form.Label10})
    label->SetCaption("");
  for (Label* label : {&form.Label6, &form.Label7, &form.Label8, &form.Label9, &form.Label10,
                       &form.Label1, &form.Label4, &form.Label2, &form.Label5}) {
    label->SetBackColor(Rgb(0, 0, 0));
  }
  ResetLadder(form);
  // The last game's poll, its bars and the letters the fifty-fifty took would otherwise stay
  // until the first question: the new game starts from the look of the first one.
  form.SetPollChartVisible(false);
  form.ClearPaintedRects();
  form.Image3.SetVisible(true);
  form.Shape8.SetVisible(true);
  for (std::size_t option = 0; option < kStartLetterCaptions.size(); ++option) {
    form.LetterLabel(static_cast<int>(option))
        .SetCaption(std::string(kStartLetterCaptions[option]));
  }
  form.SetEnabled(true);
  form.Show();
}

}  // namespace tallerion::screens
