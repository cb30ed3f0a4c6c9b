// The CPU time of whole games in virtual time on the headless platform: fifteen right answers
// to the top prize, played by a player who acts as soon as the screen lets them. What the game
// costs beyond its waits: handlers, state files, the question draw.
#include <cstdio>

#include "cpu_time.h"
#include "scenario/game_player.h"
#include "screens/prize_screen.h"

int main() {
  using namespace tallerion::testing;
  constexpr int kGames = 20;
  const double start = CpuSeconds();
  int won = 0;
  for (int i = 0; i < kGames; ++i) {
    GameFixture game;
    game.platform.ClickAt(1, "Label1");
    Player player;
    player.Play(game, 8, 400);
    game.StartAndRun();
    const tallerion::Form* front = game.app.Screens().Front();
    won += front == &game.app.Form8() ? 1 : 0;
  }
  const double per_game = (CpuSeconds() - start) / kGames;
  std::printf(
      "CPU time of one whole game (15 right answers, virtual time): %.1f ms (%d of %d won)\n",
      per_game * 1000, won, kGames);
  return won == kGames ? 0 : 1;
}
