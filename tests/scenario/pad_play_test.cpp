#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "pad_hands.h"
#include "screens/game_screen.h"
#include "screens/prize_screen.h"
#include "two_way_player.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;
using testing::GameFixture;
using testing::Hands;
using testing::PadHands;
using testing::TwoWayPlayer;
using Move = TwoWayPlayer::Move;

// What a run leaves: every sound request with its time, every file's bytes, the front screen
// and the result screen's lines.
struct Outcome {
  std::vector<Entry> sounds;
  std::map<std::string, std::string> files;
  std::string front;
  std::vector<std::string> captions;
};

Outcome OutcomeOf(GameFixture& game) {
  Outcome outcome;
  outcome.sounds = game.sound.Log();
  for (const auto& file : std::filesystem::directory_iterator(game.dir.path())) {
    const std::string name = file.path().filename().string();
    outcome.files[name] = game.dir.Get(name);
  }
  const Form* front = game.app.Screens().Front();
  outcome.front = front != nullptr ? front->Name() : "";
  for (const Label* label : {&game.app.Form8().Label2, &game.app.Form8().Label4})
    outcome.captions.push_back(label->Caption());
  return outcome;
}

long long Progress(GameFixture& game) {
  return game.dir.Has("tart.ker") ? std::stoll(game.dir.Get("tart.ker")) : 0;
}

// One game from the menu's "Új játék", by clicks or by the pad, with the same draws.
Outcome Play(const std::function<void(TwoWayPlayer&)>& setup, bool by_pad) {
  GameFixture game;
  PadHands pad(game);
  Hands hands;
  if (by_pad) {
    pad.PlugIn();
    hands.instead = [&pad](GameFixture&, double t, const std::string& control) {
      pad.Press(t, control);
    };
  }
  game.platform.ProbeAt(1, [&] { hands.Press(game, 1, "Label1"); });
  TwoWayPlayer player;
  player.hands = hands;
  setup(player);
  player.Play(game, 8, 600);
  EXPECT_FALSE(game.StartAndRun());
  return OutcomeOf(game);
}

TEST(PadPlay, AWholeGameByPadIsTheSameGameAsByClicks) {
  struct Case {
    const char* name;
    std::function<void(TwoWayPlayer&)> setup;
  };
  const Case cases[] = {
      {"fifteen right answers", [](TwoWayPlayer&) {}},
      {"the three lifelines at the third question, then wrong at the sixth",
       [](TwoWayPlayer& player) {
         player.lifelines_at = 2;
         player.plan = [](long long p) { return p == 5 ? Move::Wrong : Move::Right; };
       }},
      {"walked away at level 6",
       [](TwoWayPlayer& player) {
         player.plan = [](long long p) { return p == 6 ? Move::WalkAway : Move::Right; };
       }},
      {"quit on the continue screen at level 3",
       [](TwoWayPlayer& player) { player.quit_at_continue = [](long long p) { return p == 3; }; }},
  };
  for (const Case& c : cases) {
    const Outcome clicks = Play(c.setup, false);
    const Outcome pad = Play(c.setup, true);
    EXPECT_EQ(pad.sounds, clicks.sounds) << c.name;
    EXPECT_EQ(pad.files, clicks.files) << c.name;
    EXPECT_EQ(pad.front, clicks.front) << c.name;
    EXPECT_EQ(pad.captions, clicks.captions) << c.name;
    // The game was played: not two runs that both did nothing.
    EXPECT_GT(clicks.sounds.size(), 10u) << c.name;
    EXPECT_EQ(clicks.front, "Form1") << c.name << ": back on the menu at the end";
  }
}

// The pad is pulled out in the middle of the fifth question, with a direction held on it. The
// game waits as it was; the player answers by keyboard, plugs the pad in again on the continue
// screen and plays to the end by pad. Nothing is lost: the game is the one played by clicks
// with the same pause.
TEST(PadPlay, APullOutInTheMiddleOfAQuestionLosesNothing) {
  constexpr double kPause = 2;
  struct Seen {
    std::string highlight;
    int pads = -1;
    bool options_open = false;
    std::string correct;
  };
  const auto run = [&](bool by_pad, std::vector<Seen>* seen) {
    GameFixture game;
    PadHands pad(game);
    std::optional<double> pause;
    bool pulled = false;
    Hands hands;
    hands.instead = [&](GameFixture& g, double t, const std::string& control) {
      if (pause && t < *pause + kPause)
        return;  // the player is busy with the cable
      if (pad.PluggedIn()) {
        pad.Press(t, control);
      } else {
        Hands{.by_keys = by_pad}.Press(g, t, control);
      }
    };
    if (by_pad)
      pad.PlugIn();
    game.platform.ProbeAt(1, [&] { hands.Press(game, 1, "Label1"); });
    TwoWayPlayer player;
    player.hands = hands;
    player.also = [&](GameFixture& g, double t) {
      const Form* front = g.app.Screens().Front();
      screens::Form6& form = g.app.Form6();
      if (!pause && front == &form && Progress(g) == 4 && form.Label1.Enabled() &&
          g.dir.Has("jovalasz.xxx")) {
        pause = t;
        if (!by_pad)
          return;
        pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        pad.PullOut();
        pulled = true;
        const auto look = [&g, &form, &pad, seen] {
          const Control* h = form.Keys().Shown() ? form.Keys().Highlight() : nullptr;
          seen->push_back({h != nullptr ? h->Name() : "", pad.Pads(), form.Label1.Enabled(),
                           g.dir.Get("jovalasz.xxx")});
        };
        g.platform.ProbeAt(t + 0.01, look);
        g.platform.ProbeAt(t + kPause - 0.1, look);
        return;
      }
      if (pulled && !pad.PluggedIn() && front != nullptr && front->Name() == "Form7")
        pad.PlugIn();
    };
    player.Play(game, 8, 600);
    EXPECT_FALSE(game.StartAndRun());
    if (by_pad) {
      EXPECT_TRUE(pulled);
      EXPECT_TRUE(pad.PluggedIn()) << "plugged in again";
    }
    return OutcomeOf(game);
  };
  const Outcome clicks = run(false, nullptr);
  std::vector<Seen> seen;
  const Outcome pad = run(true, &seen);
  EXPECT_EQ(pad.sounds, clicks.sounds);
  EXPECT_EQ(pad.files, clicks.files);
  EXPECT_EQ(pad.front, "Form1");
  EXPECT_EQ(pad.captions, clicks.captions);
  // The game went on to the end: fifteen questions' worth of sound, not a game stuck at five.
  EXPECT_GT(clicks.sounds.size(), 60u);
  // The one move before the pull-out took the highlight to "Megállok" ("Következő" is locked
  // while a question is open); held, it would have moved on, but a pad pulled out moves no more.
  ASSERT_EQ(seen.size(), 2u);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.highlight, "Command3");
    EXPECT_EQ(s.pads, 0);
    EXPECT_TRUE(s.options_open);
    EXPECT_EQ(s.correct, seen.front().correct);
  }
}

}  // namespace
}  // namespace tallerion
