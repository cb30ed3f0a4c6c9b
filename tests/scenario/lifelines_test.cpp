#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "questions/question_bank.h"
#include "screens/game_screen.h"
#include "screens/game_screen_layout.h"
#include "screens/main_menu.h"
#include "support/painted_screen.h"
#include "toolkit/text_layout.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;
using screens::Form6;

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kFriendBlue = Rgb(0, 147, 221);
constexpr Colour kBarRed = Rgb(255, 1, 1);

// A new game at 1, the first question asked at 10 and open (options unlocked, letter written)
// from 15 on.
constexpr double kOpen = 15;

// A game whose first question is open at kOpen; the correct letter can be set by the test.
struct LifelineGame : testing::GameFixture {
  explicit LifelineGame(std::optional<std::string> letter = std::nullopt) {
    platform.ClickAt(1, "Label1");
    NextDrawIsSlot12();
    platform.ClickAt(10, "Command1");
    if (letter)
      SetLetterAt(kOpen + 0.2, *letter);
  }

  // Replaces the correct-letter file; an empty optional removes it.
  void SetLetterAt(double at, std::optional<std::string> letter) {
    platform.ProbeAt(at, [this, letter] {
      if (letter) {
        dir.Put("jovalasz.xxx", *letter + "\r\n");
      } else {
        std::filesystem::remove(dir.path() / "jovalasz.xxx");
      }
    });
  }

  // The next question, as the continue screen allows it after a right answer.
  void NextQuestionAt(double at) {
    platform.ProbeAt(at - 0.1, [this] {
      app.Form6().Command1.SetEnabled(true);
      NextDrawIsSlot12();
    });
    platform.ClickAt(at, "Command1");
  }

  void Run(double until) {
    platform.StopAt(until);
    EXPECT_FALSE(StartAndRun());
  }

  Form6& Screen() { return app.Form6(); }

  std::vector<Entry> SoundsFrom(double at) const {
    std::vector<Entry> tail;
    for (const Entry& entry : sound.Log()) {
      if (entry.at >= at)
        tail.push_back(entry);
    }
    return tail;
  }
};

int OptionOf(char letter) {
  return letter - 'A';
}

// The options whose two labels are both empty and disabled.
std::set<int> RemovedOptions(const Form6& form) {
  std::set<int> removed;
  for (int option = 0; option < 4; ++option) {
    const Label& letter = form.LetterLabel(option);
    const Label& text = form.TextLabel(option);
    if (letter.Caption().empty() && text.Caption().empty() && !letter.Enabled() &&
        !text.Enabled()) {
      removed.insert(option);
    } else {
      EXPECT_FALSE(letter.Caption().empty() || text.Caption().empty()) << option;
      EXPECT_TRUE(letter.Enabled() && text.Enabled()) << option;
    }
  }
  return removed;
}

// The options whose two labels carry the friend's blue; the others must have kept their black.
std::set<int> NamedOptions(const Form6& form) {
  std::set<int> named;
  for (int option = 0; option < 4; ++option) {
    const Colour letter = form.LetterLabel(option).BackColor();
    const Colour text = form.TextLabel(option).BackColor();
    if (letter == kFriendBlue && text == kFriendBlue) {
      named.insert(option);
    } else {
      EXPECT_EQ(letter, kBlack) << option;
      EXPECT_EQ(text, kBlack) << option;
    }
  }
  return named;
}

TEST(FiftyFifty, RemovesTheTwoOptionsOfItsTableForTheCorrectLetter) {
  struct Case {
    std::optional<std::string> letter;  // nullopt: no letter file
    std::set<int> removed;
  };
  const Case cases[] = {
      {"A", {1, 2}},
      {"B", {2, 3}},
      {"C", {0, 1}},
      {"D", {1, 2}},
      // No chart of garbage: a letter that names no option removes nothing.
      {"Q", {}},
      {"", {}},
      {"b", {}},
      {std::nullopt, {}},
  };
  for (const Case& c : cases) {
    const std::string name = c.letter ? "'" + *c.letter + "'" : "no letter file";
    LifelineGame game;
    game.SetLetterAt(kOpen + 0.2, c.letter);
    game.platform.ClickAt(16, "Label28");
    game.platform.ProbeAt(16.5, [&] {
      EXPECT_TRUE(game.Screen().Label28.Enabled()) << "disabled only after the wait";
      EXPECT_TRUE(game.Screen().Line89.Visible());
      EXPECT_EQ(game.dir.Get("kozi.yyy"), "1\r\n");
      EXPECT_EQ(game.dir.Get("hoho.hel"), "0\r\n");
    });
    game.Run(20);
    Form6& form = game.Screen();
    EXPECT_EQ(RemovedOptions(form), c.removed) << name;
    EXPECT_FALSE(form.Label28.Enabled()) << name;
    EXPECT_TRUE(form.Line89.Visible() && form.Line90.Visible()) << name;
    EXPECT_TRUE(form.Label26.Enabled() && form.Label27.Enabled()) << name;
    for (const char* flag : {"kozi.yyy", "hoho.hel", "hohoh.hel", "hoho3.hel"})
      EXPECT_EQ(game.dir.Get(flag), "1\r\n") << name << flag;
    EXPECT_EQ(game.SoundsFrom(16),
              (std::vector<Entry>{{16, "once", "help1.wav"}, {17, "loop", "gond.wav"}}))
        << name;
    EXPECT_TRUE(game.platform.Messages().empty()) << name;
  }
}

TEST(FiftyFifty, AlreadyUsedInThisGameOnlyMarksTheQuestionAndFollowsThePollFlag) {
  LifelineGame game("A");
  game.platform.ProbeAt(15.5, [&] {
    game.dir.Put("hoho.hel", "1\r\n");
    game.dir.Put("volt.hlp", "1\r\n");
  });
  game.platform.ClickAt(16, "Label28");
  game.Run(20);
  Form6& form = game.Screen();
  EXPECT_TRUE(RemovedOptions(form).empty());
  EXPECT_TRUE(form.Line89.Visible());
  EXPECT_FALSE(form.Label26.Enabled()) << "volt.hlp holds 1";
  EXPECT_TRUE(form.Label28.Enabled());
  EXPECT_EQ(game.dir.Get("kozi.yyy"), "1\r\n");
  EXPECT_EQ(game.dir.Get("hoho3.hel"), "0\r\n");
  EXPECT_TRUE(game.SoundsFrom(16).empty());
}

TEST(PhoneFriend, SureAfterTheFiftyFiftyOnThisQuestionOtherwiseRightOrItsFixedMiss) {
  struct Case {
    char letter;
    bool fifty_first;           // the fifty-fifty used before the call on this question
    std::vector<double> draws;  // for the unsure friend's call
    char named;
    int seeds;  // reseeds of the call
  };
  const Case cases[] = {
      {'A', false, {0.1, 0.3}, 'A', 2},  {'A', false, {0.65}, 'C', 1}, {'B', false, {0.5}, 'B', 1},
      {'B', false, {0.05, 0.7}, 'A', 2}, {'C', false, {0.25}, 'C', 1}, {'C', false, {0.99}, 'D', 1},
      {'D', false, {0.39}, 'D', 1},      {'D', false, {0.6}, 'B', 1},  {'A', true, {}, 'A', 0},
      {'B', true, {}, 'B', 0},           {'C', true, {}, 'C', 0},      {'D', true, {}, 'D', 0},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(1, c.letter) + (c.fifty_first ? " after 50:50" : "");
    LifelineGame game(std::string(1, c.letter));
    int seeds_before = 0;
    int draws_before = 0;
    if (c.fifty_first)
      game.platform.ClickAt(16, "Label28");
    game.platform.ProbeAt(17.5, [&] {
      for (const double draw : c.draws)
        game.random.Queue({draw});
      seeds_before = game.random.Seeds();
      draws_before = game.random.Draws();
    });
    game.platform.ClickAt(18, "Label27");
    game.platform.ProbeAt(18.5, [&] {
      EXPECT_FALSE(game.Screen().Label27.Enabled()) << "disabled before the call";
      EXPECT_TRUE(game.Screen().Line91.Visible() && game.Screen().Line92.Visible());
      EXPECT_TRUE(NamedOptions(game.Screen()).empty()) << "named only after the call";
    });
    game.Run(25);
    Form6& form = game.Screen();
    EXPECT_EQ(NamedOptions(form), std::set<int>{OptionOf(c.named)}) << name;
    EXPECT_EQ(game.random.Seeds() - seeds_before, c.seeds) << name;
    EXPECT_EQ(game.random.Draws() - draws_before, static_cast<int>(c.draws.size())) << name;
    EXPECT_TRUE(game.random.AllUsed()) << name;
    EXPECT_FALSE(form.Label27.Enabled());
    EXPECT_EQ(game.dir.Get("hoho2.hel"), "1\r\n");
    EXPECT_EQ(game.SoundsFrom(18),
              (std::vector<Entry>{{18, "once", "help2.wav"}, {21, "loop", "gond.wav"}}))
        << name;
  }
}

TEST(PhoneFriend, AFiftyFiftyDuringTheCallDoesNotMakeTheFriendSure) {
  LifelineGame game("B");
  game.platform.ClickAt(16, "Label27");
  game.platform.ClickAt(17, "Label28");  // nested in the call's wait: removes C and D
  game.platform.ProbeAt(18.5, [&] { game.random.Queue({0.8}); });
  game.Run(25);
  Form6& form = game.Screen();
  EXPECT_EQ(RemovedOptions(form), (std::set<int>{2, 3}));
  EXPECT_EQ(NamedOptions(form), std::set<int>{0}) << "the unsure friend's miss for B is A";
  EXPECT_EQ(game.SoundsFrom(16), (std::vector<Entry>{{16, "once", "help2.wav"},
                                                     {17, "once", "help1.wav"},
                                                     {18, "loop", "gond.wav"},
                                                     {19, "loop", "gond.wav"}}));
}

struct PollCase {
  const char* letter;
  std::vector<double> draws;
  std::vector<std::optional<int>> shares;  // A..D; nullopt: no bar, caption hidden
};

void ExpectChart(LifelineGame& game, const PollCase& c, const std::string& name) {
  Form6& form = game.Screen();
  const std::array<Label*, 4> captions{&form.Label30, &form.Label31, &form.Label32, &form.Label33};
  const double lefts[] = {4080, 4680, 5280, 5880};
  const double widths[] = {380, 380, 380, 360};
  std::vector<PaintedRect> bars;
  for (std::size_t option = 0; option < 4; ++option) {
    const auto& share = c.shares[option];
    EXPECT_EQ(captions[option]->Visible(), share.has_value()) << name << option;
    if (!share)
      continue;
    EXPECT_EQ(captions[option]->Caption(), std::to_string(*share) + "%") << name << option;
    const double height = 23.8 * *share;
    bars.push_back({{lefts[option], 2750 - height, widths[option], height}, kBarRed});
  }
  EXPECT_EQ(form.PaintedRects(), bars) << name;
  EXPECT_TRUE(form.Label29.Visible() && form.Shape3.Visible()) << name;
  for (const Line* line : form.GridRows)
    EXPECT_TRUE(line->Visible()) << name << line->Name();
  for (const Line* line : form.GridColumns)
    EXPECT_TRUE(line->Visible()) << name << line->Name();
  for (const Shape* base : {&form.Shape4, &form.Shape5, &form.Shape6, &form.Shape7})
    EXPECT_FALSE(base->Visible()) << name;
  EXPECT_FALSE(form.Image3.Visible() || form.Shape8.Visible()) << name;
  EXPECT_TRUE(form.Line93.Visible() && form.Line94.Visible()) << name;
  EXPECT_FALSE(form.Label26.Enabled()) << name;
  EXPECT_EQ(game.dir.Get("volt.hlp"), "1\r\n") << name;
  EXPECT_FALSE(game.dir.Has("xxx.xxx") || game.dir.Has("xyx.xxx")) << name;
  EXPECT_TRUE(game.random.AllUsed()) << name;
  EXPECT_TRUE(game.platform.Messages().empty()) << name;
}

TEST(AudiencePoll, FourBarsFromTheRowDrawnForTheCorrectLetter) {
  const PollCase cases[] = {
      // 0.1 gives row 3, drawn again; 0.51 gives row 17.
      {"C", {0.1, 0.51}, {6, 14, 71, 9}},
      {"D", {0.62}, {22, 16, 35, 27}},      // row 21: C above the correct D
      {"A", {0.9, 0.36}, {53, 29, 5, 13}},  // row 12
      {"B", {0.66}, {27, 29, 16, 28}},      // row 22
      // A letter that names no option: frame and grid only.
      {"X", {0.51}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const PollCase& c : cases) {
    LifelineGame game(c.letter);
    game.platform.ProbeAt(15.5, [&] {
      for (const double draw : c.draws)
        game.random.Queue({draw});
    });
    game.platform.ClickAt(16, "Label26");
    game.platform.ProbeAt(19.5, [&] {
      Form6& form = game.Screen();
      EXPECT_TRUE(form.Shape3.Visible() && form.GridRows[0]->Visible()) << "shown for the wait";
      EXPECT_TRUE(form.PaintedRects().empty());
      EXPECT_FALSE(form.Label30.Visible() || form.Label33.Visible());
    });
    game.Run(25);
    ExpectChart(game, c, c.letter);
    EXPECT_EQ(game.SoundsFrom(16),
              (std::vector<Entry>{{16, "once", "help3.wav"}, {20, "loop", "gond.wav"}}))
        << c.letter;
    if (std::string(c.letter) == "C") {
      // Bar C of row 17 reaches y = 2750 - 23.8 * 71.
      ASSERT_EQ(game.Screen().PaintedRects().size(), 4u);
      EXPECT_NEAR(game.Screen().PaintedRects()[2].box.top, 1060.2, 1e-9);
    }
  }
}

TEST(AudiencePoll, TwoBarsAfterTheFiftyFiftyOnThisQuestion) {
  const PollCase cases[] = {
      {"B", {0.1, 0.25}, {34, 66, std::nullopt, std::nullopt}},  // pair 1, after a redraw
      {"A", {0.5}, {54, std::nullopt, std::nullopt, 46}},        // pair 2
      {"C", {0.7}, {std::nullopt, std::nullopt, 72, 28}},        // pair 3
      {"D", {0.9}, {11, std::nullopt, std::nullopt, 89}},        // pair 4
  };
  for (const PollCase& c : cases) {
    LifelineGame game(c.letter);
    game.platform.ClickAt(16, "Label28");
    game.platform.ProbeAt(17.5, [&] {
      for (const double draw : c.draws)
        game.random.Queue({draw});
    });
    game.platform.ClickAt(18, "Label26");
    game.Run(25);
    ExpectChart(game, c, c.letter);
  }
}

TEST(AudiencePoll, FourBarsWhenTheFiftyFiftyWasUsedOnAnEarlierQuestion) {
  LifelineGame game;
  game.platform.ClickAt(16, "Label28");
  game.NextQuestionAt(20);
  game.SetLetterAt(25.2, "C");
  game.platform.ProbeAt(25.5, [&] { game.random.Queue({0.51}); });
  game.platform.ClickAt(26, "Label26");
  game.Run(32);
  EXPECT_EQ(game.dir.Get("kozi.yyy"), "0\r\n");
  ExpectChart(game, {"C", {0.51}, {6, 14, 71, 9}}, "earlier 50:50");
}

TEST(AudiencePoll, CaptionsStillComeWhenTheScratchFileCannotBeWritten) {
  for (const char* scratch : {"xxx.xxx", "xyx.xxx"}) {
    LifelineGame game("B");
    std::filesystem::create_directory(game.dir.path() / scratch);
    game.dir.Put(std::string(scratch) + "/keep", "x");
    const bool two = std::string(scratch) == "xyx.xxx";
    if (two)
      game.platform.ClickAt(16, "Label28");
    game.platform.ProbeAt(17.5, [&] { game.random.Queue({0.51}); });
    game.platform.ClickAt(18, "Label26");
    game.Run(25);
    const Form6& form = game.Screen();
    if (two) {
      EXPECT_EQ(form.Label30.Caption(), "46%");
      EXPECT_EQ(form.Label31.Caption(), "54%");
    } else {
      EXPECT_EQ(form.Label30.Caption(), "6%");
      EXPECT_EQ(form.Label33.Caption(), "9%");
    }
    EXPECT_TRUE(std::filesystem::is_directory(game.dir.path() / scratch)) << "not ours to remove";
    EXPECT_EQ(game.dir.Get(std::string(scratch) + "/keep"), "x");
    EXPECT_TRUE(game.platform.Messages().empty());
  }
}

TEST(AudiencePoll, EachLetterOfTheHeaderStandsJustBeforeItsPercentage) {
  LifelineGame game;
  game.Run(9);
  const Form6& form = game.Screen();
  const std::string header = form.Label29.Caption();
  const std::array<const Label*, 4> captions{&form.Label30, &form.Label31, &form.Label32,
                                             &form.Label33};
  const int widest_share = MeasureTextWidth(form.Label30.GetFont(), "89%");
  for (std::size_t option = 0; option < 4; ++option) {
    const std::string letter = std::string(1, static_cast<char>('A' + option)) + ":";
    const std::size_t at = header.find(letter);
    ASSERT_NE(at, std::string::npos);
    const int left =
        form.Label29.Left() + MeasureTextWidth(form.Label29.GetFont(), header.substr(0, at));
    const int right = left + MeasureTextWidth(form.Label29.GetFont(), letter);
    EXPECT_LE(right, captions[option]->Left()) << letter;
    if (option > 0) {
      EXPECT_GE(left, captions[option - 1]->Left() + widest_share) << letter;
    }
  }
}

// The header's columns, left to right, as runs of ink: orange letters and white percentages,
// with the number of ink-free columns before each run.
struct InkRun {
  bool orange;
  int gap_before;
};

std::vector<InkRun> HeaderInk(const testing::PaintedScreen& screen, const Form6& form) {
  const Rect header = form.Label29.Box();
  const int left = static_cast<int>(screen.X(header.left)) - 1;
  const int right = static_cast<int>(screen.X(form.Label33.Left() + form.Label33.Width())) + 1;
  const int top = static_cast<int>(screen.Y(header.top));
  // Down to a pixel above the chart frame: the round ends of the grid lines reach past it.
  const int bottom = static_cast<int>(screen.Y(form.Shape3.Top() - kTwipsPerPixel));
  std::vector<InkRun> runs;
  int gap = 0;
  for (int x = left; x <= right; ++x) {
    int brightest = 0;
    bool orange = false;
    for (int y = top; y < bottom; ++y) {
      const Colour c = screen.At(x, y);
      const int bright = std::max({c.r, c.g, c.b});
      if (bright > brightest) {
        brightest = bright;
        orange = c.r > 2 * c.b;  // white is grey where it is faint, orange keeps its hue
      }
    }
    if (brightest < 48) {
      ++gap;
      continue;
    }
    if (runs.empty() || runs.back().orange != orange) {
      runs.push_back({orange, gap});
    }
    gap = 0;
  }
  return runs;
}

TEST(AudiencePoll, EveryShareKeepsAVisibleGapFromTheLettersAtAnyWindowSize) {
  LifelineGame game("A");
  game.platform.ClickAt(16, "Label26");
  game.Run(21);
  Form6& form = game.Screen();
  const std::array<Label*, 4> shares{&form.Label30, &form.Label31, &form.Label32, &form.Label33};
  const std::array<std::array<const char*, 4>, 3> rows{{
      {"100%", "100%", "100%", "100%"},  // as wide as a share gets
      {"0%", "1%", "7%", "11%"},
      {"16%", "35%", "30%", "89%"},
  }};
  for (int share = 0; share <= 100; ++share) {
    EXPECT_LE(MeasureTextWidth(form.Label30.GetFont(), std::to_string(share) + "%"),
              form.Label30.Width())
        << share << "% fits its label whole";
  }
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < shares.size(); ++i) {
      shares[i]->SetCaption(row[i]);
      shares[i]->SetVisible(true);
    }
    for (const auto& [w, h] :
         {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}, std::pair{1366, 768},
          std::pair{1920, 1080}, std::pair{3840, 2160}}) {
      const testing::PaintedScreen screen(form, w, h);
      // At least four logical pixels of black between a letter and a share: four device
      // pixels at 640 x 480, and as many logical ones at every larger size.
      const int least = std::max(4, static_cast<int>(4 * screen.Scale() * kTwipsPerPixel));
      const std::vector<InkRun> runs = HeaderInk(screen, form);
      ASSERT_EQ(runs.size(), 8u) << "letter, share, four times: " << row[0] << " at " << w;
      for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].orange, i % 2 == 0) << i << " at " << w;
        if (i > 0) {
          EXPECT_GE(runs[i].gap_before, least)
              << "before run " << i << ", " << row[i / 2] << " at " << w << "x" << h;
        }
      }
    }
  }
}

TEST(Lifelines, EachStopsAtItsWaitWhenThePlayerLeavesForTheMenu) {
  struct Case {
    const char* area;
    double leave;  // within the lifeline's wait
  };
  for (const Case c : {Case{"Label28", 16.5}, Case{"Label27", 18}, Case{"Label26", 19}}) {
    LifelineGame game("A");
    game.platform.ClickAt(16, c.area);
    game.platform.ClickAt(c.leave, "Command2");
    game.Run(30);
    const Form6& form = game.Screen();
    EXPECT_EQ(game.app.Screens().Front(), &game.app.Form1()) << c.area;
    EXPECT_EQ(game.sound.Log().back(), (Entry{c.leave, "loop", "intro.wav"})) << c.area;
    EXPECT_TRUE(RemovedOptions(form).empty()) << c.area;
    EXPECT_TRUE(NamedOptions(form).empty()) << c.area;
    EXPECT_TRUE(form.PaintedRects().empty()) << c.area;
    EXPECT_FALSE(form.Label30.Visible()) << c.area;
    EXPECT_EQ(game.dir.Get("hoho.hel"), "0\r\n") << c.area;
    EXPECT_EQ(game.dir.Get("hoho2.hel"), "0\r\n") << c.area;
  }
}

TEST(Lifelines, SpentForTheRestOfTheGameAndAvailableAgainAfterANewGame) {
  LifelineGame game("A");
  game.platform.ClickAt(16, "Label28");
  game.platform.ClickAt(18, "Label27");
  game.platform.ClickAt(22, "Label26");
  game.NextQuestionAt(30);
  game.platform.ProbeAt(30.5, [&] {
    Form6& form = game.Screen();
    EXPECT_TRUE(form.PaintedRects().empty()) << "the bars go with the chart";
    EXPECT_FALSE(form.Shape3.Visible() || form.Label30.Visible());
  });
  game.platform.ProbeAt(36, [&] {
    Form6& form = game.Screen();
    EXPECT_TRUE(RemovedOptions(form).empty()) << "the options are back";
    for (const Label* area : {&form.Label26, &form.Label27, &form.Label28})
      EXPECT_FALSE(area->Enabled()) << area->Name();
    for (const Line* cross :
         {&form.Line89, &form.Line90, &form.Line91, &form.Line92, &form.Line93, &form.Line94})
      EXPECT_TRUE(cross->Visible()) << cross->Name();
    EXPECT_EQ(game.dir.Get("hohoh.hel"), "0\r\n");
    EXPECT_EQ(game.dir.Get("kozi.yyy"), "0\r\n");
  });
  game.platform.ClickAt(37, "Command2");
  game.platform.ClickAt(38, "Label1");
  game.platform.ProbeAt(41.5, [&] {
    Form6& form = game.Screen();
    EXPECT_FALSE(form.Line89.Visible() || form.Line91.Visible() || form.Line93.Visible());
  });
  game.NextQuestionAt(42);
  game.Run(48);
  Form6& form = game.Screen();
  for (const Label* area : {&form.Label26, &form.Label27, &form.Label28})
    EXPECT_TRUE(area->Enabled()) << area->Name();
  EXPECT_EQ(form.Label6.Caption(), Slot(1, 12).question) << "a new game starts at level 1";
}

TEST(NewGame, AfterAGameWithEveryLifelineStartsAsCleanAsTheFirst) {
  LifelineGame game("B");
  constexpr std::array<std::pair<int, int>, 2> kSizes{{{640, 480}, {1920, 1080}}};
  std::vector<testing::PaintedScreen> first_start;
  game.platform.ProbeAt(9, [&] {
    for (const auto& [w, h] : kSizes)
      first_start.emplace_back(game.Screen(), w, h);
  });
  game.platform.ClickAt(16, "Label28");
  game.platform.ClickAt(18, "Label27");
  game.platform.ClickAt(22, "Label26");
  game.platform.ProbeAt(28, [&] {
    const Form6& form = game.Screen();
    ASSERT_EQ(form.PaintedRects().size(), 2u) << "the two-bar chart is drawn";
    ASSERT_TRUE(form.LetterLabel(OptionOf('C')).Caption().empty()) << "the fifty-fifty took C";
  });
  game.platform.ClickAt(29, "Command2");  // Kilépés
  game.platform.ClickAt(30, "Label1");    // Új játék
  game.Run(34);

  const Form6& form = game.Screen();
  ASSERT_EQ(game.app.Screens().Front(), &form);
  EXPECT_TRUE(form.PaintedRects().empty()) << "no bars of the last poll";
  EXPECT_FALSE(form.Shape3.Visible() || form.Label29.Visible() || form.GridRows[3]->Visible() ||
               form.GridColumns[5]->Visible() || form.Label31.Visible());
  EXPECT_TRUE(form.Image3.Visible() && form.Shape8.Visible()) << "the logo covers the poll area";
  for (int option = 0; option < 4; ++option) {
    EXPECT_EQ(form.LetterLabel(option).Caption(),
              screens::kStartLetterCaptions[static_cast<std::size_t>(option)]);
  }
  ASSERT_EQ(first_start.size(), kSizes.size());
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    const testing::PaintedScreen now(form, kSizes[i].first, kSizes[i].second);
    // The question marks go on moving until the next question, as in any game.
    EXPECT_EQ(now.DifferencesOutside(first_start[i],
                                     {form.Image2.Left(), form.Image2.Top(),
                                      screens::kQuestionMarksWidth, screens::kQuestionMarksHeight}),
              0)
        << "the second game looks as the first did, at " << kSizes[i].first;
  }
}

TEST(Lifelines, NoneCanBeUsedInANewGameBeforeItsFirstQuestion) {
  // Left mid-question with every lifeline still available, then a new game.
  LifelineGame game;
  game.platform.ClickAt(16, "Command2");
  game.platform.ClickAt(17, "Label1");
  for (const char* area : {"Label28", "Label27", "Label26"})
    game.platform.ClickAt(21, area);
  game.Run(30);
  Form6& form = game.Screen();
  EXPECT_EQ(game.app.Screens().Front(), &form);
  for (const Label* area : {&form.Label26, &form.Label27, &form.Label28})
    EXPECT_FALSE(area->Enabled()) << area->Name();
  EXPECT_FALSE(form.Line89.Visible() || form.Line91.Visible() || form.Line93.Visible());
  for (const char* flag : {"volt.hlp", "hoho.hel", "hoho2.hel", "hoho3.hel"})
    EXPECT_EQ(game.dir.Get(flag), "0\r\n") << flag;
  EXPECT_EQ(game.SoundsFrom(17).back(), (Entry{20, "stop", ""}));
}

}  // namespace
}  // namespace tallerion
