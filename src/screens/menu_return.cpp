#include "screens/menu_return.h"

#include "app/app.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"

namespace tallerion::screens {

void EndGameAtMenu(App& app) {
  Form6& game = app.Form6();
  game.LeaveGame();
  game.Hide();
  game.SetEnabled(false);
  Form1& menu = app.Form1();
  menu.SetEnabled(true);
  menu.Show();
  app.Audio().PlayLoop("intro.wav");
}

}  // namespace tallerion::screens
