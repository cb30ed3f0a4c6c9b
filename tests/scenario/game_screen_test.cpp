#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "questions/question_bank.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/prize_ladder.h"
#include "support/painted_screen.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;
using screens::Form6;
using testing::GameFixture;

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRungRed = Rgb(200, 31, 31);

const std::vector<std::string> kResetFiles{"tart.ker",  "hoho.hel",  "volt.hlp", "hoho1.hel",
                                           "hohoh.hel", "hoho2.hel", "hoho3.hel"};

// New game clicked at 1: 3 s of jo.wav, the screen's 4 s start: ready at 8.
constexpr double kReady = 8;

bool AllEnabled(const std::array<Label*, 8>& labels, bool enabled) {
  for (const Label* label : labels) {
    if (label->Enabled() != enabled)
      return false;
  }
  return true;
}

TEST(NewGame, FirstGameOfARunCreatesTheScreenWithItsSoundAndPause) {
  GameFixture game;
  for (const auto& name : kResetFiles)
    game.dir.Put(name, "1\r\n");
  game.platform.ClickAt(1, "Label1");
  bool checked = false;
  game.platform.ProbeAt(6, [&] {
    Form6& form = game.app.Form6();
    EXPECT_EQ(game.app.Screens().Front(), &form);
    EXPECT_FALSE(form.Command1.Enabled()) << "the next question waits for the start sound";
    checked = true;
  });
  game.platform.ClickAt(6.5, "Command1");  // disabled: nothing happens
  EXPECT_FALSE(game.StartAndRun());
  ASSERT_TRUE(checked);

  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"},
                                                  {1, "loop", "jo.wav"},
                                                  {4, "once", "1kerdes.wav"},
                                                  {8, "stop", ""}}));
  for (const auto& name : kResetFiles)
    EXPECT_EQ(game.dir.Get(name), "0\r\n") << name;
  EXPECT_FALSE(game.dir.Has("jovalasz.xxx"));
  EXPECT_FALSE(game.dir.Has("kozi.yyy"));

  Form6& form = game.app.Form6();
  EXPECT_EQ(game.app.Screens().Front(), &form);
  EXPECT_TRUE(form.Command1.Enabled());
  EXPECT_TRUE(form.Command2.Enabled());
  EXPECT_FALSE(form.Command3.Enabled());
  EXPECT_TRUE(AllEnabled(form.OptionLabels(), false));
  for (const Label* area : {&form.Label26, &form.Label27, &form.Label28})
    EXPECT_FALSE(area->Enabled()) << area->Name();
  EXPECT_TRUE(form.Image3.Visible());
  EXPECT_TRUE(form.Shape8.Visible());
  EXPECT_FALSE(form.Shape3.Visible());
  EXPECT_FALSE(form.Label29.Visible());
  EXPECT_EQ(form.Label30.Caption(), "");
  EXPECT_EQ(form.Label1.Caption(), "      A:");
  EXPECT_EQ(form.Label2.Caption(), "       B:");
  EXPECT_EQ(form.Label4.Caption(), "      C:");
  EXPECT_EQ(form.Label5.Caption(), "       D:");
  EXPECT_EQ(game.random.Seeds(), 1);
  EXPECT_EQ(game.random.Draws(), 0);
}

TEST(NewGame, SecondGameOfARunHasNoStartPauseAndResetsTheLastGame) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  game.NextDrawIsSlot12();
  game.platform.ClickAt(10, "Command1");
  // The last game leaves marks, a ladder highlight and an enabled walk-away.
  game.platform.ProbeAt(16, [&] {
    Form6& form = game.app.Form6();
    form.MarkOption(0, Rgb(228, 136, 45));
    screens::HighlightRung(form, 1);
    form.Line89.SetVisible(true);
  });
  game.platform.ClickAt(17, "Command2");  // back to the menu
  game.platform.ClickAt(20, "Label1");
  EXPECT_FALSE(game.StartAndRun());

  const std::vector<Entry> second(game.sound.Log().end() - 3, game.sound.Log().end());
  EXPECT_EQ(second, (std::vector<Entry>{
                        {17, "loop", "intro.wav"}, {20, "loop", "jo.wav"}, {23, "stop", ""}}));
  Form6& form = game.app.Form6();
  EXPECT_EQ(game.app.Screens().Front(), &form);
  EXPECT_TRUE(form.Command1.Enabled());
  EXPECT_FALSE(form.Command3.Enabled()) << "a new game disables the walk-away";
  EXPECT_EQ(form.Label1.BackColor(), kBlack);
  EXPECT_EQ(form.Label7.BackColor(), kBlack);
  EXPECT_EQ(form.Label6.Caption(), "");
  EXPECT_EQ(form.Label7.Caption(), "");
  EXPECT_EQ(form.Rungs[0]->BackColor(), kBlack);
  EXPECT_EQ(form.Rungs[0]->ForeColor(), kWhite);
  EXPECT_FALSE(form.Line89.Visible());
  for (const auto& name : kResetFiles)
    EXPECT_EQ(game.dir.Get(name), "0\r\n") << name;
}

TEST(NewGame, BackToTheMenuDuringTheFirstStartWaitThenTheResetCompletes) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  bool menu_seen = false;
  game.platform.ClickAt(6, "Command2");
  game.platform.ProbeAt(7, [&] {
    menu_seen = game.app.Screens().Front() == &game.app.Form1();
    EXPECT_FALSE(game.dir.Has("tart.ker"));
  });
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_TRUE(menu_seen);
  Form6& form = game.app.Form6();
  EXPECT_EQ(game.app.Screens().Front(), &form);
  EXPECT_TRUE(form.Command1.Enabled());
  EXPECT_EQ(game.dir.Get("tart.ker"), "0\r\n");
  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"},
                                                  {1, "loop", "jo.wav"},
                                                  {4, "once", "1kerdes.wav"},
                                                  {6, "loop", "intro.wav"},
                                                  {8, "stop", ""}}));
}

TEST(NewGame, ASecondClickDuringTheEntryWaitRunsANestedNewGame) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  game.platform.ClickAt(2, "Image1");  // the hover picture over "Új játék" is shown by then
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"},
                                                  {1, "loop", "jo.wav"},
                                                  {2, "loop", "jo.wav"},
                                                  {5, "once", "1kerdes.wav"},
                                                  {9, "stop", ""},
                                                  {9, "stop", ""}}));
  Form6& form = game.app.Form6();
  EXPECT_EQ(game.app.Screens().Front(), &form);
  EXPECT_TRUE(form.Command1.Enabled());
  EXPECT_EQ(game.app.Loop().Depth(), 0);
}

TEST(NextQuestion, RevealsTheQuestionOptionByOptionThenUnlocksAndWritesTheLetter) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  game.NextDrawIsSlot12();
  game.platform.ClickAt(10, "Command1");
  const QuestionSlot& asked = Slot(1, 12);
  struct Step {
    double at;
    const char* last_shown;  // the last caption that must be there, Label6..Label10
    bool unlocked;
  };
  const Step steps[] = {{10.5, "Label6", false},
                        {12.5, "Label7", false},
                        {13.5, "Label8", false},
                        {14.5, "Label9", false},
                        {15.5, "Label10", true}};
  int probes = 0;
  for (const Step& step : steps) {
    game.platform.ProbeAt(step.at, [&, step] {
      Form6& form = game.app.Form6();
      const std::array<std::pair<Label*, std::string_view>, 5> texts{{
          {&form.Label6, asked.question},
          {&form.Label7, asked.options[0]},
          {&form.Label8, asked.options[1]},
          {&form.Label9, asked.options[2]},
          {&form.Label10, asked.options[3]},
      }};
      bool shown = true;
      for (const auto& [label, text] : texts) {
        EXPECT_EQ(label->Caption(), shown ? std::string(text) : "") << step.at << label->Name();
        EXPECT_EQ(label->ForeColor(), kWhite) << label->Name();
        if (label->Name() == step.last_shown)
          shown = false;
      }
      EXPECT_TRUE(AllEnabled(form.OptionLabels(), step.unlocked)) << step.at;
      EXPECT_EQ(form.Command3.Enabled(), step.unlocked) << step.at;
      for (const Label* area : {&form.Label26, &form.Label27, &form.Label28})
        EXPECT_EQ(area->Enabled(), step.unlocked) << step.at << area->Name();
      EXPECT_EQ(game.dir.Has("jovalasz.xxx"), step.unlocked) << step.at;
      EXPECT_FALSE(form.Command1.Enabled());
      EXPECT_TRUE(form.Command2.Enabled());
      ++probes;
    });
  }
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(probes, 5);
  EXPECT_EQ(game.dir.Get("jovalasz.xxx"), std::string(asked.correct) + "\r\n");
  EXPECT_EQ(game.dir.Get("kozi.yyy"), "0\r\n");
  Form6& form = game.app.Form6();
  for (const Label* letter : {&form.Label1, &form.Label2, &form.Label4, &form.Label5})
    EXPECT_EQ(letter->Caption().substr(0, 7), "      " + letter->Caption().substr(6, 1));
  EXPECT_EQ(form.Label2.Caption(), "      B:");
  EXPECT_EQ(form.Label5.Caption(), "      D:");
  const std::vector<Entry> tail(game.sound.Log().end() - 3, game.sound.Log().end());
  EXPECT_EQ(tail,
            (std::vector<Entry>{
                {10, "loop", "gond.wav"}, {10, "once", "fel.wav"}, {12, "loop", "gond.wav"}}));
}

TEST(NextQuestion, AsksTheLevelAfterTheProgressCount) {
  struct Case {
    const char* progress;  // tart.ker as the test leaves it, nullptr: unreadable
    int level;             // 0: no question
  };
  const Case cases[] = {
      {"0\r\n", 1},    {" 1 \r\n", 2},
      {" 5 \r\n", 6},  {" 14 \r\n", 15},
      {" 15 \r\n", 0}, {"-1 \r\n", 0},
      {"", 1},         {"abc\r\n", 1},
      {nullptr, 1},    {"99999999999999999999\r\n", 0},
  };
  for (const Case& c : cases) {
    GameFixture game;
    game.platform.ClickAt(1, "Label1");
    game.platform.ProbeAt(9, [&] {
      if (c.progress == nullptr) {
        std::filesystem::remove(game.dir.path() / "tart.ker");
        std::filesystem::create_directory(game.dir.path() / "tart.ker");
      } else {
        game.dir.Put("tart.ker", c.progress);
      }
    });
    game.NextDrawIsSlot12();
    game.platform.ClickAt(10, "Command1");
    EXPECT_FALSE(game.StartAndRun());
    Form6& form = game.app.Form6();
    const std::string label = c.progress ? c.progress : "unreadable";
    if (c.level == 0) {
      EXPECT_EQ(form.Label6.Caption(), "") << label;
      EXPECT_FALSE(game.dir.Has("jovalasz.xxx")) << label;
    } else {
      EXPECT_EQ(form.Label6.Caption(), Slot(c.level, 12).question) << label;
      EXPECT_EQ(game.dir.Get("jovalasz.xxx"), std::string(Slot(c.level, 12).correct) + "\r\n")
          << label;
    }
    EXPECT_TRUE(game.platform.Messages().empty()) << label;
  }
}

TEST(NextQuestion, AnUnreadableProgressFileKeepsTheCountReadBefore) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  game.platform.ProbeAt(9, [&] { game.dir.Put("tart.ker", " 3 \r\n"); });
  game.NextDrawIsSlot12();
  game.platform.ClickAt(10, "Command1");
  // The next question, as the continue screen would allow it, finds the file gone.
  game.platform.ProbeAt(20, [&] {
    std::filesystem::remove(game.dir.path() / "tart.ker");
    game.app.Form6().Command1.SetEnabled(true);
    game.NextDrawIsSlot12();
    game.random.Queue({0.2, 0.13});
  });
  game.platform.ClickAt(21, "Command1");
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.app.Form6().Label6.Caption(), Slot(4, 12).question);
}

TEST(NextQuestion, LifelineAreasFollowTheirFlagsOnceTheOptionsAreUnlocked) {
  struct Case {
    const char* volt;
    const char* phone;
    const char* fifty;
    bool audience_on, phone_on, fifty_on, audience_cross;
  };
  const Case cases[] = {
      {"0\r\n", "0\r\n", "0\r\n", true, true, true, false},
      {"1\r\n", "1\r\n", "1\r\n", false, false, false, true},
      {"1\r\n", "0\r\n", " 1 \r\n", false, true, false, true},
      // A flag that is neither 0 nor 1 leaves its area as it was (disabled since the load).
      {"2\r\n", "x\r\n", "x\r\n", false, false, true, false},
  };
  for (const Case& c : cases) {
    GameFixture game;
    game.platform.ClickAt(1, "Label1");
    game.platform.ProbeAt(9, [&] {
      game.dir.Put("volt.hlp", c.volt);
      game.dir.Put("hoho2.hel", c.phone);
      game.dir.Put("hoho3.hel", c.fifty);
    });
    game.platform.ClickAt(10, "Command1");
    game.platform.ProbeAt(12, [&] {
      Form6& form = game.app.Form6();
      EXPECT_FALSE(form.Label26.Enabled() || form.Label27.Enabled() || form.Label28.Enabled());
      EXPECT_EQ(form.Line93.Visible(), c.audience_cross) << "the cross shows at once";
    });
    EXPECT_FALSE(game.StartAndRun());
    Form6& form = game.app.Form6();
    EXPECT_EQ(form.Label26.Enabled(), c.audience_on) << c.volt;
    EXPECT_EQ(form.Label27.Enabled(), c.phone_on) << c.phone;
    EXPECT_EQ(form.Label28.Enabled(), c.fifty_on) << c.fifty;
    EXPECT_EQ(form.Line94.Visible(), c.audience_cross);
    EXPECT_EQ(game.dir.Get("hohoh.hel"), "0\r\n");
  }
}

TEST(NextQuestion, LeavingForTheMenuDuringTheRevealStopsItAtItsWait) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  game.NextDrawIsSlot12();
  game.platform.ClickAt(10, "Command1");
  game.platform.ClickAt(12.5, "Command2");
  game.platform.StopAt(30);
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.app.Screens().Front(), &game.app.Form1());
  EXPECT_EQ(game.sound.Log().back(), (Entry{12.5, "loop", "intro.wav"}));
  EXPECT_EQ(game.sound.Current(), "intro.wav");
  Form6& form = game.app.Form6();
  EXPECT_EQ(form.Label8.Caption(), "") << "the reveal went no further";
  EXPECT_FALSE(game.dir.Has("jovalasz.xxx"));
  EXPECT_FALSE(game.dir.Has("tart.ker"));
  EXPECT_TRUE(AllEnabled(form.OptionLabels(), false));
  EXPECT_EQ(form.Image2.Height(), 1500) << "no animation started";
}

// Heights and widths of the question marks, second by second after the options are shown.
TEST(QuestionMarks, ShrinkAndGrowOneStepASecondForAWholeCycle) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  game.platform.ClickAt(10, "Command1");
  const double shown = 15;  // the first step comes with the unlocking
  struct Expect {
    double after;
    int height, width;
  };
  const Expect expected[] = {
      {0.5, 1400, 3600},  {13.5, 100, 3600},  {14.5, 100, 3600}, {27.5, 1400, 3600},
      {28.5, 1500, 3400}, {44.5, 1500, 200},  {45.5, 1500, 200}, {61.5, 1500, 3400},
      {62.5, 1400, 3600}, {63.5, 1300, 3600},
  };
  for (const Expect& e : expected) {
    game.platform.ProbeAt(shown + e.after, [&game, e] {
      const Image& marks = game.app.Form6().Image2;
      EXPECT_EQ(marks.Height(), e.height) << e.after;
      EXPECT_EQ(marks.Width(), e.width) << e.after;
      EXPECT_EQ(marks.Left(), 120);
      EXPECT_EQ(marks.Top(), 1200);
    });
  }
  game.platform.StopAt(shown + 64);
  EXPECT_FALSE(game.StartAndRun());
}

TEST(QuestionMarks, AResetMidPhaseEndsThePhaseAtItsStepLimit) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  game.platform.ClickAt(10, "Command1");
  // Phase 1 has taken 6 steps (1400 .. 900) when the player leaves and starts a new game.
  game.platform.ClickAt(20.5, "Command2");
  game.platform.ClickAt(20.7, "Label1");  // 3 s wait: the animation holds still meanwhile
  std::vector<int> heights;
  for (int second = 0; second < 11; ++second) {
    game.platform.ProbeAt(24.2 + second,
                          [&] { heights.push_back(game.app.Form6().Image2.Height()); });
  }
  game.platform.StopAt(36);
  EXPECT_FALSE(game.StartAndRun());
  // Once the reset is done the animation goes on at once, from full size: the phase has 9 steps
  // left (1400 .. 600), then phase 2 grows back.
  EXPECT_EQ(heights,
            (std::vector<int>{1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600, 700, 800}));
}

TEST(PrizeLadder, HighlightMovesUpAndTheResetRestoresTheStartLook) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  EXPECT_FALSE(game.StartAndRun());
  Form6& form = game.app.Form6();
  const auto red_rungs = [&] {
    std::vector<int> red;
    for (int k = 1; k <= 15; ++k) {
      if (form.Rungs[static_cast<std::size_t>(k - 1)]->BackColor() == kRungRed)
        red.push_back(k);
    }
    return red;
  };
  EXPECT_TRUE(red_rungs().empty());
  screens::HighlightRung(form, 1);
  EXPECT_EQ(red_rungs(), std::vector<int>{1});
  EXPECT_EQ(form.Rungs[0]->ForeColor(), Rgb(0, 0, 1));
  screens::HighlightRung(form, 2);
  EXPECT_EQ(red_rungs(), std::vector<int>{2});
  EXPECT_EQ(form.Rungs[0]->ForeColor(), kWhite);
  for (int k = 3; k <= 5; ++k)
    screens::HighlightRung(form, k);
  EXPECT_EQ(red_rungs(), std::vector<int>{5});
  EXPECT_EQ(form.Rungs[4]->ForeColor(), Rgb(255, 128, 0)) << "a milestone keeps its orange";
  EXPECT_TRUE(form.Rungs[4]->GetFont().bold);
  screens::HighlightRung(form, 15);  // never touched: the win screen follows
  EXPECT_EQ(red_rungs(), std::vector<int>{5});
  screens::HighlightRung(form, 1);
  screens::ResetLadder(form);
  EXPECT_TRUE(red_rungs().empty());
  EXPECT_EQ(form.Rungs[0]->ForeColor(), kWhite);
}

TEST(PrizeLadder, TheRedRungStaysInsideTheBlueFrameAtAnyWindowSize) {
  GameFixture game;
  game.platform.ClickAt(1, "Label1");
  EXPECT_FALSE(game.StartAndRun());
  Form6& form = game.app.Form6();
  const Rect frame = form.Get<Shape>("Shape2").Box();
  const auto red = [](Colour c) { return c.r > 60 && c.r > c.b + 30 && c.r > c.g + 30; };
  const auto blue = [](Colour c) { return c.b > 120 && c.b > c.r + 60 && c.b > c.g + 60; };
  // Rung 1 at the bottom right corner of the ladder shows it best, rung 15 at the top.
  for (const int k : {1, 15}) {
    screens::ResetLadder(form);
    for (int rung = 1; rung <= k; ++rung)
      screens::HighlightRung(form, rung);
    if (k == 15)
      form.Rungs[14]->SetBackColor(kRungRed);  // never red in play, but it lies on the frame
    const Rect box = form.Rungs[static_cast<std::size_t>(k - 1)]->Box();
    for (const auto& [w, h] :
         {std::pair{640, 480}, std::pair{1366, 768}, std::pair{1920, 1080}, std::pair{800, 1280}}) {
      const testing::PaintedScreen screen(form, w, h);
      const int frame_left = static_cast<int>(std::floor(screen.X(frame.left)));
      const int frame_right = static_cast<int>(std::ceil(screen.X(frame.left + frame.width)));
      const int frame_top = static_cast<int>(std::floor(screen.Y(frame.top)));
      const int frame_bottom = static_cast<int>(std::ceil(screen.Y(frame.top + frame.height)));
      const int top = static_cast<int>(screen.Y(box.top));
      const int bottom = static_cast<int>(screen.Y(box.top + box.height));
      const int middle = (top + bottom) / 2;
      EXPECT_TRUE(red(screen.At(static_cast<int>(screen.X(box.left + box.width / 2)), middle)))
          << "rung " << k << " is red at " << w << "x" << h;
      for (int x = frame_right; x < frame_right + 3 && x < w; ++x)
        EXPECT_FALSE(screen.ColumnHas(x, top, bottom + 1, red)) << k << " " << w << " x " << x;
      for (int x = frame_left - 3; x < frame_left; ++x)
        EXPECT_FALSE(screen.ColumnHas(x, top, bottom + 1, red)) << k << " " << w << " x " << x;
      for (int x = frame_left; x < frame_right; ++x) {
        for (int y = frame_bottom; y < frame_bottom + 3; ++y)
          EXPECT_FALSE(red(screen.At(x, y))) << k << " " << w << " at " << x << "," << y;
        for (int y = frame_top - 3; y < frame_top; ++y)
          EXPECT_FALSE(red(screen.At(x, y))) << k << " " << w << " at " << x << "," << y;
      }
      // The frame is drawn over the red rung's edges, so it shows all round.
      EXPECT_TRUE(screen.ColumnHas(frame_right - 1, middle, middle + 1, blue) ||
                  screen.ColumnHas(frame_right - 2, middle, middle + 1, blue))
          << k << " " << w;
    }
  }
}

}  // namespace
}  // namespace tallerion
