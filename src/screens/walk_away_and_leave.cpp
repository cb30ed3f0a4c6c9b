#include "screens/walk_away_and_leave.h"

#include "app/app.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"

namespace tallerion::screens {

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
