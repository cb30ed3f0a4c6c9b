#include "screens/walk_away_and_leave.h"

#include <string>

#include "app/app.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/prize_ladder.h"
#include "screens/prize_screen.h"
#include "screens/progress_count.h"

namespace tallerion::screens {

void WalkAway(App& app) {
  Form6& form = app.Form6();
  // Locked before the first wait, so an answer and a walk-away never both happen.
  for (Label* option : form.OptionLabels())
    option->SetEnabled(false);
  for (Label* area : {&form.Label26, &form.Label27, &form.Label28})
    area->SetEnabled(false);
  form.Command2.SetEnabled(false);
  form.Command3.SetEnabled(false);
  app.Wait(1);

  const std::string correct =
      app.State().ReadStateFile("jovalasz.xxx").value_or(StateValue{}).AsText();
  for (int option = 0; option < 4; ++option) {
    if (correct == std::string(1, static_cast<char>('A' + option))) {
      form.MarkOption(option, Rgb(10, 250, 10));
      break;
    }
  }
  app.Audio().PlayLoop("megall.wav");
  app.Wait(3);
  form.Shape8.SetVisible(true);
  // The lock served the waits only: the next game starts with its way back to the menu open.
  form.Command2.SetEnabled(true);

  const long long level = ReadProgressCount(app.State());
  Form8& result = app.Form8();  // the first time in a run its load step runs here
  if (const auto prize = WalkAwayPrize(level))
    result.Label4.SetCaption(std::string(*prize));
  result.Command1.SetEnabled(true);
  result.SetEnabled(true);
  result.Show();
  form.SetEnabled(false);
  form.Hide();
}

void BackToMenu(App& app) {
  Form6& form = app.Form6();
  const StateFiles& state = app.State();
  state.DeleteStateFile("tart.ker");
  state.DeleteStateFile("jovalasz.xxx");
  form.LeaveGame();
  Form1& menu = app.Form1();
  menu.Show();
  menu.SetEnabled(true);
  form.Hide();
  app.Audio().PlayLoop("intro.wav");
}

}  // namespace tallerion::screens
