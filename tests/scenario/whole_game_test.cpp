#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "game_player.h"
#include "screens/continue_screen.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/prize_ladder.h"
#include "screens/prize_screen.h"
#include "screens/wrong_answer_screen.h"

namespace tallerion {
namespace {

// tart.ker as the game writes a number: a blank, the digits, a blank and CR LF.
std::string NumberLine(long long value) {
  std::string line = " ";
  line += std::to_string(value);
  line += " \r\n";
  return line;
}

using Entry = RecordingSoundOutput::Entry;
using screens::Form6;
using testing::GameFixture;
using testing::Player;

constexpr Colour kChosen = Rgb(228, 136, 45);
constexpr Colour kCorrect = Rgb(10, 250, 10);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRungRed = Rgb(200, 31, 31);

// The entries of the log from the first one at or after the time.
std::vector<Entry> LogFrom(const GameFixture& game, double from) {
  std::vector<Entry> tail;
  for (const Entry& e : game.sound.Log()) {
    if (e.at >= from)
      tail.push_back(e);
  }
  return tail;
}

// The progress count the next question will be asked at: tart.ker written after the new game.
void StartAt(GameFixture& game, long long progress) {
  game.platform.ClickAt(1, "Label1");
  game.platform.ProbeAt(9, [&game, progress] {
    game.app.State().WriteStateFile("tart.ker", StateRecord::OfNumber(progress));
  });
}

TEST(WholeGame, FifteenRightAnswersWinTheTopPrize) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  std::vector<std::string> progress_after_answers;
  std::string last_seen = "0\r\n";
  for (double t = 8; t < 500; t += 0.25) {
    game.platform.ProbeAt(t, [&] {
      if (game.dir.Has("tart.ker") && game.dir.Get("tart.ker") != last_seen) {
        last_seen = game.dir.Get("tart.ker");
        progress_after_answers.push_back(last_seen);
      }
    });
  }
  Player player;
  player.Play(game, 8, 500);
  EXPECT_FALSE(game.StartAndRun());

  std::vector<std::string> expected;
  for (int k = 1; k <= 15; ++k)
    expected.push_back(NumberLine(k));
  EXPECT_EQ(progress_after_answers, expected);

  screens::Form8& result = game.app.Form8();
  EXPECT_EQ(game.app.Screens().Front(), &result);
  EXPECT_EQ(result.Label4.Caption(), "40 000 000 Ft");
  EXPECT_TRUE(result.Label17.Visible());
  EXPECT_EQ(result.Label2.Caption(), "Anonymus");
  EXPECT_TRUE(result.Command1.Enabled());
  EXPECT_EQ(game.sound.Current(), "megall.wav");
  EXPECT_EQ(game.sound.Log().back().op, "loop");
  Form6& form = game.app.Form6();
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.Enabled());
  EXPECT_EQ(form.Rungs[13]->BackColor(), kRungRed) << "rung 14 keeps the highlight";
  EXPECT_EQ(form.Rungs[14]->BackColor(), kBlack) << "rung 15 is never highlighted";
  EXPECT_FALSE(game.dir.Has("jovalasz.xxx"));

  // Each answer, by the sounds: the suspense and its wait, then the fanfare and its wait.
  const auto& log = game.sound.Log();
  int answer = 0;
  for (std::size_t i = 0; i + 1 < log.size(); ++i) {
    if (log[i].file != "jelol.wav" && log[i].file != "szakasz.wav")
      continue;
    ++answer;
    const bool milestone = answer % 5 == 0;
    EXPECT_EQ(log[i].file, milestone ? "szakasz.wav" : "jelol.wav") << answer;
    EXPECT_EQ(log[i - 1], (Entry{log[i].at, "stop", ""})) << "the thinking music stops";
    const Entry& fanfare = log[i + 1];
    EXPECT_EQ(fanfare.file, milestone ? "garnyer.wav" : "jo.wav") << answer;
    EXPECT_DOUBLE_EQ(fanfare.at - log[i].at, milestone ? 10 : 3) << answer;
    const Entry& after = log[i + 2];
    const double fanfare_wait = milestone ? 9 : 4;
    if (answer == 15) {
      EXPECT_EQ(after, (Entry{fanfare.at + fanfare_wait, "loop", "megall.wav"}));
    } else if (answer == 1) {
      // The continue screen's first load adds 2 s and starts its music, which the answer's own
      // nameb.wav replaces.
      EXPECT_EQ(after, (Entry{fanfare.at + fanfare_wait + 2, "loop", "nameb.wav"}));
      EXPECT_EQ(log[i + 3], (Entry{after.at, "once", "nameb.wav"}));
    } else {
      EXPECT_EQ(after, (Entry{fanfare.at + fanfare_wait, "once", "nameb.wav"})) << answer;
    }
  }
  EXPECT_EQ(answer, 15);
  // Continuing after the fifth and the tenth right answer plays the start sound again.
  int restarts = 0;
  for (const Entry& e : log)
    restarts += e.file == "1kerdes.wav" ? 1 : 0;
  EXPECT_EQ(restarts, 3);
}

TEST(WholeGame, AWrongAnswerEndsWithTheSafePrizeOfItsBand) {
  struct Case {
    long long progress;
    const char* prize;
    double suspense;
  };
  const Case cases[] = {{0, "0 Ft", 3},        {4, "0 Ft", 10},         {5, "100 000 Ft", 3},
                        {9, "100 000 Ft", 10}, {10, "1 500 000 Ft", 3}, {14, "1 500 000 Ft", 10}};
  for (const Case& c : cases) {
    GameFixture game;
    StartAt(game, c.progress);
    Player player;
    player.plan = [](long long) { return Player::Move::Wrong; };
    player.Play(game, 9.5, 60);
    EXPECT_FALSE(game.StartAndRun());
    screens::Form9& result = game.app.Form9();
    EXPECT_EQ(game.app.Screens().Front(), &result) << c.progress;
    EXPECT_EQ(result.Label4.Caption(), c.prize) << c.progress;
    EXPECT_EQ(game.dir.Get("tart.ker"), NumberLine(c.progress));
    EXPECT_FALSE(game.dir.Has("jovalasz.xxx"));
    ASSERT_EQ(player.moves.size(), 1u);
    const double at = player.moves[0];
    EXPECT_EQ(LogFrom(game, at),
              (std::vector<Entry>{{at, "stop", ""},
                                  {at, "once", c.suspense == 3 ? "jelol.wav" : "szakasz.wav"},
                                  {at + c.suspense, "stop", ""},
                                  {at + c.suspense, "once", "rossz.wav"},
                                  {at + c.suspense + 4, "loop", "megall.wav"}}))
        << c.progress;
    Form6& form = game.app.Form6();
    EXPECT_FALSE(form.Visible());
    int chosen = 0;
    int correct = 0;
    for (int option = 0; option < 4; ++option) {
      const Colour back = form.LetterLabel(option).BackColor();
      EXPECT_EQ(form.TextLabel(option).BackColor(), back);
      chosen += back == kChosen ? 1 : 0;
      correct += back == kCorrect ? 1 : 0;
    }
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(correct, 1);
  }
}

TEST(WholeGame, WalkingAwayTakesThePrizeReached) {
  struct Case {
    long long progress;
    const char* prize;
  };
  const Case cases[] = {{0, "0 Ft"}, {1, "5 000 Ft"}, {5, "100 000 Ft"}, {14, "20 000 000 Ft"}};
  for (const Case& c : cases) {
    GameFixture game;
    StartAt(game, c.progress);
    Player player;
    player.plan = [](long long) { return Player::Move::WalkAway; };
    bool locked_at_once = false;
    game.platform.ProbeAt(15.1, [&] {
      Form6& form = game.app.Form6();
      locked_at_once = !form.Command2.Enabled() && !form.Command3.Enabled() &&
                       !form.Label1.Enabled() && !form.Label26.Enabled();
    });
    player.Play(game, 9.5, 40);
    EXPECT_FALSE(game.StartAndRun());
    EXPECT_TRUE(locked_at_once) << "the walk-away locks the screen before its first wait";
    screens::Form8& result = game.app.Form8();
    EXPECT_EQ(game.app.Screens().Front(), &result) << c.progress;
    EXPECT_EQ(result.Label4.Caption(), c.prize) << c.progress;
    EXPECT_FALSE(result.Label17.Visible());
    EXPECT_EQ(result.Label2.Caption(), "Anonymus");
    ASSERT_EQ(player.moves.size(), 1u);
    EXPECT_EQ(LogFrom(game, player.moves[0]),
              (std::vector<Entry>{{player.moves[0] + 1, "loop", "megall.wav"}}));
    Form6& form = game.app.Form6();
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(form.Shape8.Visible());
    const char correct = game.app.Form6().CurrentQuestion().correct[0];
    EXPECT_EQ(form.LetterLabel(correct - 'A').BackColor(), kCorrect);
    EXPECT_TRUE(game.dir.Has("jovalasz.xxx")) << "the walk-away leaves the state files";
  }
}

TEST(WholeGame, ClicksDuringAnEvaluationStartNothing) {
  GameFixture game;
  StartAt(game, 0);
  game.platform.ClickAt(10, "Command1");
  game.platform.ProbeAt(15.5, [&] {
    const char correct = game.dir.Get("jovalasz.xxx")[0];
    game.platform.ClickAt(15.5, Player::LabelOf(correct));
    for (const char* other : {"Label1", "Label9", "Command3", "Command2", "Label26", "Label28",
                              "Command1", "Label10"}) {
      game.platform.ClickAt(16, other);
    }
  });
  game.platform.ProbeAt(17, [&] {
    EXPECT_EQ(game.app.Screens().Front(), &game.app.Form6());
    EXPECT_EQ(game.app.Loop().Depth(), 2) << "only the evaluation is running";
  });
  game.platform.StopAt(40);
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(LogFrom(game, 15.5), (std::vector<Entry>{{15.5, "stop", ""},
                                                     {15.5, "once", "jelol.wav"},
                                                     {18.5, "once", "jo.wav"},
                                                     {24.5, "loop", "nameb.wav"},
                                                     {24.5, "once", "nameb.wav"}}));
  EXPECT_EQ(game.app.Screens().Front(), &game.app.Form7());
  EXPECT_EQ(game.dir.Get("tart.ker"), " 1 \r\n");
}

TEST(WholeGame, TheFirstRightAnswerOfARunTakesTwoSecondsLonger) {
  GameFixture game;
  Player player;
  player.plan = [](long long progress) {
    return progress < 2 ? Player::Move::Right : Player::Move::Wrong;
  };
  game.platform.ClickAt(1, "Label1");
  player.Play(game, 8, 100);
  EXPECT_FALSE(game.StartAndRun());
  std::vector<double> marked;
  std::vector<double> continued;
  for (const Entry& e : game.sound.Log()) {
    if (e.file == "jelol.wav")
      marked.push_back(e.at);
    if (e.file == "nameb.wav" && e.op == "once")
      continued.push_back(e.at);
  }
  ASSERT_EQ(marked.size(), 3u);
  ASSERT_EQ(continued.size(), 2u);
  EXPECT_DOUBLE_EQ(continued[0] - marked[0], 3 + 4 + 2);
  EXPECT_DOUBLE_EQ(continued[1] - marked[1], 3 + 4);
}

TEST(ContinueScreen, ContinuingClearsTheAnswerAndUnlocksTheNextQuestion) {
  struct Case {
    long long progress;  // before the right answer
    bool start_sound;
  };
  for (const Case c : {Case{0, false}, Case{4, true}, Case{9, true}, Case{6, false}}) {
    GameFixture game;
    StartAt(game, c.progress);
    Player player;
    player.plan = [](long long) { return Player::Move::Right; };
    // Only until "Tovább" is clicked once: the next question would follow.
    bool continued = false;
    player.Play(game, 9.5, 45);
    for (double t = 9.5; t < 45; t += 0.25) {
      game.platform.ProbeAt(t + 0.125, [&] {
        if (!continued && game.app.Screens().Front() == &game.app.Form6() &&
            game.app.Form6().Command1.Enabled() && game.dir.Get("tart.ker") != "0\r\n" &&
            game.dir.Get("tart.ker")[0] == ' ') {
          continued = true;
          Form6& form = game.app.Form6();
          EXPECT_EQ(form.Label6.Caption(), "");
          for (Label* option : form.OptionLabels()) {
            EXPECT_FALSE(option->Enabled()) << option->Name();
            EXPECT_EQ(option->BackColor(), kBlack) << option->Name();
          }
          EXPECT_TRUE(form.Command2.Enabled());
          EXPECT_FALSE(form.Command3.Enabled());
          EXPECT_FALSE(form.Label27.Enabled());
          EXPECT_TRUE(form.Image3.Visible());
          EXPECT_TRUE(form.Shape8.Visible());
          EXPECT_EQ(form.Rungs[static_cast<std::size_t>(c.progress)]->BackColor(), kRungRed);
          EXPECT_EQ(game.app.Form7().Label1.Caption(), screens::PrizeText(c.progress + 1));
          const bool restarted = game.sound.Log().back().file == "1kerdes.wav";
          EXPECT_EQ(restarted, c.start_sound) << c.progress;
        }
      });
    }
    EXPECT_FALSE(game.StartAndRun());
    EXPECT_TRUE(continued) << c.progress;
  }
}

TEST(ContinueScreen, QuittingReturnsToTheMenuWithoutAResult) {
  GameFixture game;
  StartAt(game, 3);
  game.platform.ClickAt(10, "Command1");
  game.platform.ProbeAt(
      15.5, [&] { game.platform.ClickAt(15.5, Player::LabelOf(game.dir.Get("jovalasz.xxx")[0])); });
  game.platform.ClickAt(30, "Label5");  // beside the word "Kilépés"
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.app.Screens().Front(), &game.app.Form1());
  EXPECT_EQ(game.sound.Log().back(), (Entry{30, "loop", "intro.wav"}));
  EXPECT_FALSE(game.app.Form6().Visible());
  EXPECT_FALSE(game.app.Form7().Visible());
  EXPECT_EQ(game.dir.Get("tart.ker"), " 4 \r\n") << "the state files wait for the next new game";
}

TEST(ResultScreens, BackToTheMenuFromEitherResult) {
  // Wrong answer: the button deletes the lifeline flags.
  {
    GameFixture game;
    StartAt(game, 2);
    Player player;
    player.plan = [](long long) { return Player::Move::Wrong; };
    player.Play(game, 9.5, 30);
    game.platform.ClickAt(31, "Command1");
    game.platform.StopAt(32);
    EXPECT_FALSE(game.StartAndRun());
    EXPECT_EQ(game.app.Screens().Front(), &game.app.Form1());
    EXPECT_EQ(game.sound.Log().back(), (Entry{31, "loop", "intro.wav"}));
    for (const char* flag : {"hoho.hel", "hoho2.hel", "hoho3.hel"})
      EXPECT_FALSE(game.dir.Has(flag)) << flag;
    EXPECT_TRUE(game.dir.Has("volt.hlp"));
  }
  // A win, then a walk-away in the next game: the praise line is gone.
  {
    GameFixture game;
    StartAt(game, 14);
    Player player;
    player.plan = [](long long progress) {
      return progress == 14 ? Player::Move::Right : Player::Move::WalkAway;
    };
    player.Play(game, 9.5, 40);
    game.platform.ClickAt(41, "Command1");
    game.platform.ClickAt(42, "Label1");
    Player second;
    second.plan = [](long long) { return Player::Move::WalkAway; };
    second.Play(game, 50, 70);
    game.platform.ProbeAt(70.5, [&] {
      screens::Form8& result = game.app.Form8();
      EXPECT_EQ(game.app.Screens().Front(), &result);
      EXPECT_FALSE(result.Label17.Visible());
      EXPECT_EQ(result.Label4.Caption(), "0 Ft");
    });
    game.platform.ClickAt(71, "Command1");
    EXPECT_FALSE(game.StartAndRun());
    EXPECT_EQ(game.app.Screens().Front(), &game.app.Form1()) << "the button works every time";
  }
}

// "Kilépés" is locked only through the walk-away's waits: the next game can be left at once,
// before its first question. After the other ends of a game it is as the answer left it.
TEST(WholeGame, AfterAWalkAwayTheNextGameCanBeLeftBeforeItsFirstQuestion) {
  enum class End { WalkAway, Wrong, Win, QuitOnContinue };
  struct Case {
    End end;
    const char* button;  // that ends the game's last screen
    bool leave_open;     // "Kilépés" usable in the next game before its first question
  };
  const Case cases[] = {{End::WalkAway, "Command1", true},
                        {End::Wrong, "Command1", false},
                        {End::Win, "Command1", false},
                        {End::QuitOnContinue, "Label4", false}};
  for (const Case& c : cases) {
    GameFixture game;
    StartAt(game, c.end == End::Win ? 14 : 0);
    game.platform.ClickAt(10, "Command1");
    game.platform.ProbeAt(16, [&] {
      const char correct = game.StateFile("jovalasz.xxx").at(0);
      switch (c.end) {
        case End::WalkAway:
          game.platform.ClickAt(16, "Command3");
          break;
        case End::Wrong:
          game.platform.ClickAt(16, Player::LabelOf(correct == 'A' ? 'B' : 'A'));
          break;
        case End::Win:
        case End::QuitOnContinue:
          game.platform.ClickAt(16, Player::LabelOf(correct));
          break;
      }
    });
    game.platform.ClickAt(45, c.button);
    game.platform.ClickAt(46, "Label1");  // a new game from the menu
    bool open = false;
    game.platform.ProbeAt(54, [&] {
      ASSERT_EQ(game.app.Screens().Front(), &game.app.Form6());
      open = game.app.Form6().Command2.Enabled();
    });
    game.platform.ClickAt(54.5, "Command2");
    game.platform.StopAt(56);
    EXPECT_FALSE(game.StartAndRun());
    EXPECT_EQ(open, c.leave_open) << static_cast<int>(c.end);
    EXPECT_EQ(game.app.Screens().Front() == &game.app.Form1(), c.leave_open)
        << static_cast<int>(c.end);
    if (c.leave_open) {
      EXPECT_EQ(game.sound.Log().back(), (Entry{54.5, "loop", "intro.wav"}));
    }
  }
}

TEST(ResultScreens, TheNameShownIsTheOneStoredWhenTheScreenComesUp) {
  struct Case {
    const char* stored;  // nullptr: no file
    const char* shown;
  };
  const Case cases[] = {{nullptr, "Anonymus"},
                        {"\r\n", "Anonymus"},
                        {"0\r\n", "Anonymus"},
                        {"Kovács Ödön\r\n", "Kovács Ödön"},
                        {"  Tóth, Éva \"Évi\"\r\n", "  Tóth, Éva \"Évi\""},
                        {"<b>x</b>\r\n", "<b>x</b>"}};
  for (const Case& c : cases) {
    GameFixture game;
    if (c.stored != nullptr)
      game.dir.Put("name.szl", c.stored);
    StartAt(game, 0);
    Player player;
    player.plan = [](long long) { return Player::Move::WalkAway; };
    player.Play(game, 9.5, 30);
    EXPECT_FALSE(game.StartAndRun());
    EXPECT_EQ(game.app.Form8().Label2.Caption(), c.shown);
  }
  // A name entered between two games of a run is the one the second result shows.
  GameFixture game;
  game.dir.Put("name.szl", "Első\r\n");
  StartAt(game, 0);
  Player player;
  player.plan = [](long long) { return Player::Move::WalkAway; };
  player.Play(game, 9.5, 30);
  game.platform.ClickAt(31, "Command1");
  game.platform.ProbeAt(32, [&] { game.dir.Put("name.szl", "Második\r\n"); });
  game.platform.ClickAt(33, "Label1");
  Player second;
  second.plan = player.plan;
  second.Play(game, 40, 60);
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.app.Form8().Label2.Caption(), "Második");
}

TEST(AnswerEvaluation, ALetterFileThatIsNoLetterMakesEveryAnswerWrong) {
  const char* contents[] = {"a\r\n", "AB\r\n", "\xff\xfe\r\n", "", " 1 \r\n", nullptr};
  for (const char* letter_file : contents) {
    GameFixture game;
    StartAt(game, 5);
    game.platform.ClickAt(10, "Command1");
    game.platform.ProbeAt(15.5, [&] {
      if (letter_file == nullptr) {
        std::filesystem::remove(game.dir.path() / "jovalasz.xxx");
      } else {
        game.dir.Put("jovalasz.xxx", letter_file);
      }
    });
    game.platform.ClickAt(15.6, "Label1");
    game.platform.StopAt(40);
    EXPECT_FALSE(game.StartAndRun());
    const std::string label = letter_file ? letter_file : "missing";
    EXPECT_EQ(game.app.Screens().Front(), &game.app.Form9()) << label;
    EXPECT_EQ(game.app.Form9().Label4.Caption(), "100 000 Ft") << label;
    Form6& form = game.app.Form6();
    for (int option = 0; option < 4; ++option)
      EXPECT_NE(form.LetterLabel(option).BackColor(), kCorrect) << label;
    EXPECT_EQ(form.Label1.BackColor(), kChosen);
    EXPECT_FALSE(game.dir.Has("jovalasz.xxx"));
    EXPECT_TRUE(game.platform.Messages().empty());
  }
}

TEST(AnswerEvaluation, AProgressFileChangedFromOutsideNeverCrashesTheGame) {
  struct Case {
    const char* progress;  // written while the question is open; nullptr: removed
    bool right;
    const char* written;  // tart.ker afterwards
    const char* shown;    // the front screen
  };
  const Case cases[] = {
      {"abc\r\n", true, " 1 \r\n", "Form7"},
      {nullptr, true, " 1 \r\n", "Form7"},
      {"-7\r\n", true, "-6 \r\n", "Form7"},
      {"99999999999999999999\r\n", true, " 1000000001 \r\n", "Form7"},
      {"abc\r\n", false, "abc\r\n", "Form9"},
      {"-7\r\n", false, "-7\r\n", "Form9"},
  };
  for (const Case& c : cases) {
    GameFixture game;
    StartAt(game, 0);
    game.platform.ClickAt(10, "Command1");
    game.platform.ProbeAt(15.5, [&] {
      if (c.progress == nullptr) {
        std::filesystem::remove(game.dir.path() / "tart.ker");
      } else {
        game.dir.Put("tart.ker", c.progress);
      }
      const char correct = game.dir.Get("jovalasz.xxx")[0];
      game.platform.ClickAt(15.5,
                            Player::LabelOf(c.right ? correct : (correct == 'A' ? 'B' : 'A')));
    });
    game.platform.StopAt(40);
    EXPECT_FALSE(game.StartAndRun());
    const std::string label = c.progress ? c.progress : "missing";
    ASSERT_NE(game.app.Screens().Front(), nullptr);
    EXPECT_EQ(game.app.Screens().Front()->Name(), c.shown) << label;
    EXPECT_EQ(game.dir.Get("tart.ker"), c.written) << label;
    if (std::string(c.shown) == "Form9") {
      EXPECT_EQ(game.app.Form9().Label4.Caption(), "0 Ft") << label;
    }
  }
}

}  // namespace
}  // namespace tallerion
