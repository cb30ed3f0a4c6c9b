#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "screens/continue_screen.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/menu_question_set.h"
#include "screens/name_entry.h"
#include "screens/prize_screen.h"
#include "screens/rules_first_page.h"
#include "screens/rules_second_page.h"
#include "screens/wrong_answer_screen.h"
#include "two_way_player.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;
using testing::GameFixture;
using testing::Hands;
using testing::TwoWayPlayer;
using Move = TwoWayPlayer::Move;

// What a run leaves: every sound request with its time, every file's bytes, the front screen.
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

// A whole run from the menu, by clicks or by keys, with the same draws and the same moments.
struct Script {
  std::function<void(GameFixture&, const Hands&)> menu_steps;
  std::function<void(TwoWayPlayer&)> setup = [](TwoWayPlayer&) {};
  double play_from = 8;
  double play_to = 600;
};

Outcome Play(const Script& run, bool by_keys) {
  GameFixture game;
  const Hands hands{by_keys};
  run.menu_steps(game, hands);
  TwoWayPlayer player;
  player.hands = hands;
  run.setup(player);
  player.Play(game, run.play_from, run.play_to);
  EXPECT_FALSE(game.StartAndRun());
  return OutcomeOf(game);
}

// Schedules a press of a control at a moment of the menu's own steps.
void PressAt(GameFixture& game, const Hands& hands, double t, const char* control) {
  game.platform.ProbeAt(t, [&game, hands, t, control] { hands.Press(game, t, control); });
}

void NewGameAt(GameFixture& game, const Hands& hands, double t) {
  PressAt(game, hands, t, "Label1");
}

TEST(KeyboardPlay, AWholeGameByKeysIsTheSameGameAsByClicks) {
  struct Case {
    const char* name;
    Script run;
  };
  const Case cases[] = {
      {"a name, then fifteen right answers",
       {.menu_steps =
            [](GameFixture& game, const Hands& hands) {
              PressAt(game, hands, 1, "Label4");  // Név megadása
              game.platform.TypeAt(5, "Kiss Ágnes");
              PressAt(game, hands, 6, "Command1");
              NewGameAt(game, hands, 7);
            },
        .play_from = 14}},
      {"wrong at the eighth question",
       {.menu_steps = [](GameFixture& game, const Hands& hands) { NewGameAt(game, hands, 1); },
        .setup =
            [](TwoWayPlayer& player) {
              player.plan = [](long long p) { return p == 7 ? Move::Wrong : Move::Right; };
            }}},
      {"walked away at level 6",
       {.menu_steps = [](GameFixture& game, const Hands& hands) { NewGameAt(game, hands, 1); },
        .setup =
            [](TwoWayPlayer& player) {
              player.plan = [](long long p) { return p == 6 ? Move::WalkAway : Move::Right; };
            }}},
      {"the three lifelines at the third question, then wrong at the sixth",
       {.menu_steps = [](GameFixture& game, const Hands& hands) { NewGameAt(game, hands, 1); },
        .setup =
            [](TwoWayPlayer& player) {
              player.lifelines_at = 2;
              player.plan = [](long long p) { return p == 5 ? Move::Wrong : Move::Right; };
            }}},
      {"quit on the continue screen at level 3",
       {.menu_steps = [](GameFixture& game, const Hands& hands) { NewGameAt(game, hands, 1); },
        .setup =
            [](TwoWayPlayer& player) {
              player.quit_at_continue = [](long long p) { return p == 3; };
            }}},
  };
  for (const Case& c : cases) {
    const Outcome clicks = Play(c.run, false);
    const Outcome keys = Play(c.run, true);
    EXPECT_EQ(keys.sounds, clicks.sounds) << c.name;
    EXPECT_EQ(keys.files, clicks.files) << c.name;
    EXPECT_EQ(keys.front, clicks.front) << c.name;
    EXPECT_EQ(keys.captions, clicks.captions) << c.name;
    // The game was played: not two runs that both did nothing.
    EXPECT_GT(clicks.sounds.size(), 10u) << c.name;
    EXPECT_EQ(clicks.front, "Form1") << c.name << ": back on the menu at the end";
  }
}

// Keys pressed while the game waits, reveals or evaluates, and keys held down, change nothing:
// the game with them is the game without them.
TEST(KeyboardPlay, KeysDuringWaitsAndHeldKeysStartNothing) {
  const Script run{
      .menu_steps = [](GameFixture& game, const Hands& hands) { NewGameAt(game, hands, 1); },
      .setup =
          [](TwoWayPlayer& player) {
            player.plan = [](long long p) { return p == 4 ? Move::Wrong : Move::Right; };
          }};
  const Outcome plain = Play(run, true);

  Script stray = run;
  stray.menu_steps = [](GameFixture& game, const Hands& hands) {
    NewGameAt(game, hands, 1);
    // Enter held on the menu through the new game's wait.
    for (double t = 1.1; t < 4; t += 0.3)
      game.platform.KeyAt(t, Key::Return, {}, true);
  };
  int strays = 0;
  stray.setup = [&strays](TwoWayPlayer& player) {
    player.plan = [](long long p) { return p == 4 ? Move::Wrong : Move::Right; };
    player.also = [&strays](GameFixture& game, double t) {
      // Between two looks of the player, where no wait of the game ends, so every key of the
      // burst comes while the screen is as it was seen.
      const double at = t + 0.125;
      game.platform.ProbeAt(at, [&strays, &game, at] {
        const Form* front = game.app.Screens().Front();
        screens::Form6& form = game.app.Form6();
        if (front == &form && !form.Command1.Enabled() && !form.Label1.Enabled()) {
          // The start wait, the reveal, the evaluation: every key that clicks something.
          for (Key key : {Key::A, Key::B, Key::C, Key::D, Key::F, Key::T, Key::K, Key::Return,
                          Key::Space, Key::Escape}) {
            game.platform.KeyAt(at, key);
            ++strays;
          }
          return;
        }
        // Wherever a key could click now, it is held: the keyboard repeating it clicks nothing.
        for (Key key : {Key::A, Key::B, Key::C, Key::D, Key::Return, Key::Space, Key::Escape}) {
          game.platform.KeyAt(at, key, {}, true);
          ++strays;
        }
      });
    };
  };
  const Outcome with_strays = Play(stray, true);
  EXPECT_GT(strays, 400);
  EXPECT_EQ(with_strays.sounds, plain.sounds);
  EXPECT_EQ(with_strays.files, plain.files);
  EXPECT_EQ(with_strays.front, "Form1");
  EXPECT_EQ(plain.front, "Form1");
}

// Each screen's keys click its controls, and no other key clicks anything.
TEST(KeyboardPlay, EachScreensKeysClickTheirControls) {
  struct Case {
    const char* form;
    Key key;
    const char* clicked;  // "" for nothing
  };
  const Case cases[] = {
      {"Form1", Key::Return, ""},
      {"Form1", Key::Escape, ""},
      {"Form1", Key::A, ""},
      {"Form2", Key::Return, "Command1"},
      {"Form2", Key::Space, ""},
      {"Form2", Key::Escape, ""},
      {"Form3", Key::Right, "Label1"},
      {"Form3", Key::Escape, "Label2"},
      {"Form3", Key::Left, ""},
      {"Form3", Key::Return, ""},
      {"Form4", Key::Left, "Label2"},
      {"Form4", Key::Escape, "Label1"},
      {"Form4", Key::Right, ""},
      {"Form6", Key::A, "Label1"},
      {"Form6", Key::B, "Label2"},
      {"Form6", Key::C, "Label4"},
      {"Form6", Key::D, "Label5"},
      {"Form6", Key::F, "Label28"},
      {"Form6", Key::T, "Label27"},
      {"Form6", Key::K, "Label26"},
      {"Form6", Key::Return, "Command1"},
      {"Form6", Key::Space, "Command1"},
      {"Form6", Key::Escape, ""},
      {"Form6", Key::S, ""},
      {"Form6", Key::M, ""},
      {"Form7", Key::Return, "Label2"},
      {"Form7", Key::Escape, ""},
      {"Form8", Key::Return, "Command1"},
      {"Form8", Key::Escape, "Command1"},
      {"Form9", Key::Return, "Command1"},
      {"Form9", Key::Escape, "Command1"},
  };
  for (const Case& c : cases) {
    GameFixture game;
    App& app = game.app;
    const std::map<std::string, std::function<Form&()>> forms{
        {"Form1", [&app]() -> Form& { return app.Form1(); }},
        {"Form2", [&app]() -> Form& { return app.Form2(); }},
        {"Form3", [&app]() -> Form& { return app.Form3(); }},
        {"Form4", [&app]() -> Form& { return app.Form4(); }},
        {"Form6", [&app]() -> Form& { return app.Form6(); }},
        {"Form7", [&app]() -> Form& { return app.Form7(); }},
        {"Form8", [&app]() -> Form& { return app.Form8(); }},
        {"Form9", [&app]() -> Form& { return app.Form9(); }},
    };
    Form& form = forms.at(c.form)();
    std::vector<std::string> clicked;
    for (const auto& control : form.Controls()) {
      control->SetVisible(true);
      control->SetEnabled(true);
      Control* raw = control.get();
      raw->onClick = [&clicked, raw] { clicked.push_back(raw->Name()); };
    }
    form.SetEnabled(true);
    form.Show();
    app.Screens().Dispatch({.type = InputEvent::Type::KeyDown, .key = c.key});
    const std::vector<std::string> expected = std::string(c.clicked).empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.clicked};
    EXPECT_EQ(clicked, expected) << c.form << " key " << static_cast<int>(c.key);
  }
}

// Reaching an entry by its highlight: Down and Up on the menu show the hover look a mouse
// gives, and the pointer takes the same highlight over.
TEST(KeyboardPlay, TheMenuHighlightIsTheHoverLook) {
  GameFixture game;
  screens::Form1& menu = game.app.Form1();
  const Colour white = Rgb(255, 255, 255);
  const Colour pink = Rgb(251, 159, 199);
  const Colour red = Rgb(255, 0, 50);
  const Colour gold = screens::kQuestionSetLinkColour;
  struct Step {
    std::function<void()> act;
    bool hover_picture;
    Colour rules, name, exit, link;
  };
  const auto key = [&](Key k) {
    return
        [&game, k] { game.app.Screens().Dispatch({.type = InputEvent::Type::KeyDown, .key = k}); };
  };
  const auto move_over = [&](const Control& c) {
    return [&game, &c] {
      game.app.Screens().Dispatch({InputEvent::Type::MouseMove, c.Box().Centre()});
    };
  };
  const Step steps[] = {
      {key(Key::Down), true, white, white, white, gold},
      {key(Key::Down), false, pink, white, white, gold},
      {key(Key::Up), true, white, white, white, gold},
      // The link to the file chooser comes last, under the exit.
      {key(Key::Up), false, white, white, white, pink},
      {key(Key::Up), false, white, white, red, gold},
      {key(Key::Tab), false, white, white, white, pink},
      {key(Key::Tab), true, white, white, white, gold},
      // The pointer takes over from a highlight the keys set: one entry lit, as by the mouse.
      {move_over(menu.Label4), false, white, pink, white, gold},
      {key(Key::Down), false, white, white, red, gold},
      {move_over(menu.QuestionSetLink), false, white, white, white, pink},
      // Over the background, as the mouse always did.
      {[&game] {
         game.app.Screens().Dispatch({InputEvent::Type::MouseMove, {100, 100}});
       },
       false, white, white, white, gold},
  };
  int i = 0;
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(menu.Image1.Visible(), step.hover_picture) << "step " << i;
    EXPECT_EQ(menu.Label2.ForeColor(), step.rules) << "step " << i;
    EXPECT_EQ(menu.Label4.ForeColor(), step.name) << "step " << i;
    EXPECT_EQ(menu.Label5.ForeColor(), step.exit) << "step " << i;
    EXPECT_EQ(menu.QuestionSetLink.ForeColor(), step.link) << "step " << i;
    ++i;
  }
}

// M silences the output for the rest of the run and gives it back; the game's requests go on
// as they were. In the name box it is a letter.
TEST(KeyboardPlay, MMutesTheOutputOnly) {
  const auto run = [](bool with_m) {
    GameFixture game;
    std::vector<bool> muted;
    game.platform.ClickAt(1, "Label4");  // Név megadása
    if (with_m) {
      game.platform.KeyAt(0.5, Key::M);
      game.platform.KeyAt(0.6, Key::M, {}, true);  // held: once only
      game.platform.ProbeAt(0.7, [&] { muted.push_back(game.sound.Muted()); });
      game.platform.TypeAt(5, "m");
      game.platform.KeyAt(5, Key::M);  // the key of the letter typed into the box
      game.platform.ProbeAt(5.5, [&] { muted.push_back(game.sound.Muted()); });
    }
    game.platform.ClickAt(6, "Command1");
    if (with_m) {
      game.platform.KeyAt(7, Key::M);
      game.platform.ProbeAt(7.5, [&] { muted.push_back(game.sound.Muted()); });
    }
    game.platform.StopAt(10);
    EXPECT_FALSE(game.StartAndRun());
    if (with_m) {
      EXPECT_EQ(muted, (std::vector<bool>{true, true, false}));
    }
    return std::make_pair(game.sound.Log(), game.dir.Get("name.szl"));
  };
  const auto [plain_log, plain_name] = run(false);
  const auto [muted_log, muted_name] = run(true);
  EXPECT_EQ(muted_log, plain_log);
  EXPECT_EQ(plain_name, "\r\n");
  EXPECT_EQ(muted_name, "m\r\n");
}

// H switches the high-contrast look on every screen for the rest of the run and back; in the
// name box it is a letter. Nothing else of the game changes.
TEST(KeyboardPlay, HSwitchesTheHighContrastLook) {
  GameFixture game;
  std::vector<bool> high;
  const auto look = [&] { high.push_back(game.app.Screens().HighContrast()); };
  game.platform.KeyAt(0.5, Key::H);
  game.platform.KeyAt(0.6, Key::H, {}, true);  // held: once only
  game.platform.ProbeAt(0.7, look);
  game.platform.ClickAt(1, "Label4");  // Név megadása: the look stays
  game.platform.ProbeAt(4.5, look);
  game.platform.TypeAt(5, "h");
  game.platform.KeyAt(5, Key::H);  // the key of the letter typed into the box
  game.platform.ProbeAt(5.5, look);
  game.platform.ClickAt(6, "Command1");
  game.platform.KeyAt(7, Key::H, {.ctrl = true});  // not with Ctrl
  game.platform.ProbeAt(7.5, look);
  game.platform.KeyAt(8, Key::H);
  game.platform.ProbeAt(8.5, look);
  game.platform.StopAt(10);
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(high, (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(game.dir.Get("name.szl"), "h\r\n");
}

}  // namespace
}  // namespace tallerion
