#include "lifelines/lifeline_wait.h"

#include "app/app.h"
#include "screens/game_screen.h"

namespace tallerion::lifelines {

bool WaitInSameGame(App& app, float seconds) {
  const auto game = app.Form6().GameOnScreen();
  app.Wait(seconds);
  return app.Form6().GameOnScreen() == game;
}

}  // namespace tallerion::lifelines
