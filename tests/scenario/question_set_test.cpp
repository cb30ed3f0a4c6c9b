#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "game_player.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/prize_screen.h"
#include "support/own_question_set.h"
#include "toolkit/text_layout.h"

namespace tallerion {
namespace {

using testing::GameFixture;
using testing::kOwnRows;
using testing::OwnSetFile;
using testing::Player;

// A set of one question per level, dropped on the menu, serves a whole game: every level asks
// its one question, and the letters the game writes win it.
TEST(OwnQuestionSet, AWholeGameOnASetOfFifteenIsWonWithTheLettersTheGameWrites) {
  GameFixture game;
  game.dir.Put("own.csv", OwnSetFile(';', "\r\n", true));
  game.platform.DropAt(0.5, (game.dir.path() / "own.csv").string());
  game.platform.ClickAt(1, "Label1");
  std::vector<std::string> asked;
  for (double t = 8; t < 500; t += 0.25) {
    game.platform.ProbeAt(t, [&] {
      if (game.app.Screens().Front() != &game.app.Form1() && game.app.Form6().Visible()) {
        const std::string& question = game.app.Form6().Label6.Caption();
        if (!question.empty() && (asked.empty() || asked.back() != question))
          asked.push_back(question);
      }
    });
  }
  Player player;
  player.Play(game, 8, 500);
  EXPECT_FALSE(game.StartAndRun());

  std::vector<std::string> expected;
  for (const auto& row : kOwnRows)
    expected.emplace_back(row.question);
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(game.app.Screens().Front(), &game.app.Form8());
  EXPECT_EQ(game.app.Form8().Label4.Caption(), "40 000 000 Ft");
}

TEST(OwnQuestionSet, ADropOnTheMenuChoosesTheSetOrShowsItsFaults) {
  GameFixture game;
  const std::string own = (game.dir.path() / "own.csv").string();
  const std::string bad = (game.dir.path() / "bad.csv").string();
  game.dir.Put("own.csv", OwnSetFile(','));
  game.dir.Put("bad.csv", "szint,kérdés,A,B,C,D,helyes\n1,Mi ?,a,b,c,d,E\n");
  screens::Form1& menu = game.app.Form1();

  // A bad file: the built-in bank stays, and the notice takes the next click whole.
  game.platform.DropAt(1, bad);
  game.platform.ProbeAt(2, [&] {
    EXPECT_TRUE(game.app.Questions().BuiltIn());
    EXPECT_FALSE(menu.QuestionSetLine.Visible());
    ASSERT_TRUE(menu.QuestionSetNotice.Visible());
    const std::string& text = menu.QuestionSetNotice.Caption();
    EXPECT_NE(text.find("Ez a kérdéssor nem játszható: bad.csv"), std::string::npos) << text;
    EXPECT_NE(text.find("G2 (helyes): a helyes válasz betűje „E”"), std::string::npos) << text;
    // As many of the 15 faults as the notice holds, then the count of the rest.
    const std::size_t more = text.find("… és még ");
    ASSERT_NE(more, std::string::npos) << text;
    const int listed = static_cast<int>(std::count(text.begin(), text.begin() + more, '\n')) - 2;
    EXPECT_GT(listed, 5) << text;
    EXPECT_EQ(text.substr(more, text.find('\n', more) - more),
              "… és még " + std::to_string(15 - listed) + " hiba")
        << text;
    const Label& notice = menu.QuestionSetNotice;
    EXPECT_LE(MeasureWrapped(notice.GetFont(), notice.Box().width, text).height,
              notice.Box().height);
  });
  game.platform.ClickAt(3, "Label1");  // under the notice: it only closes the notice
  game.platform.ProbeAt(4, [&] {
    EXPECT_FALSE(menu.QuestionSetNotice.Visible());
    EXPECT_EQ(game.app.Screens().Front(), &menu);
  });
  // A key closes it too, and goes no further.
  game.platform.DropAt(5, bad);
  game.platform.KeyAt(6, Key::Return);
  game.platform.ProbeAt(7, [&] {
    EXPECT_FALSE(menu.QuestionSetNotice.Visible());
    EXPECT_EQ(game.app.Screens().Front(), &menu);
  });

  // A good file: its name and count on the menu; the set is read once, so the file may go.
  game.platform.DropAt(8, own);
  game.platform.ProbeAt(9, [&] {
    EXPECT_FALSE(game.app.Questions().BuiltIn());
    EXPECT_TRUE(menu.QuestionSetLine.Visible());
    EXPECT_EQ(menu.QuestionSetLine.Caption(), "Saját kérdések: own.csv – 15 kérdés");
    std::filesystem::remove(own);
  });
  // A bad file now leaves the chosen set in use.
  game.platform.DropAt(10, bad);
  game.platform.ClickAt(11, "Label1");
  game.platform.ClickAt(12, "Label1");
  game.platform.ClickAt(20, "Command1");
  game.platform.ProbeAt(30, [&] {
    EXPECT_EQ(game.app.Questions().Name(), "own.csv");
    EXPECT_EQ(game.app.Form6().Label6.Caption(), kOwnRows[0].question);
  });
  game.platform.StopAt(31);
  EXPECT_FALSE(game.StartAndRun());
}

// A set that plays but was read differently from what was meant says so when dropped, as the
// check does.
TEST(OwnQuestionSet, ADroppedSetReadAsWindows1250PlaysAndSaysSo) {
  GameFixture game;
  std::string windows = OwnSetFile(',');
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"á", "\xE1"},
                                 {"é", "\xE9"},
                                 {"í", "\xED"},
                                 {"ó", "\xF3"},
                                 {"ö", "\xF6"},
                                 {"ő", "\xF5"},
                                 {"ú", "\xFA"},
                                 {"Á", "\xC1"},
                                 {"ü", "\xFC"}}) {
    for (std::size_t at = windows.find(from); at != std::string::npos; at = windows.find(from))
      windows.replace(at, from.size(), to);
  }
  game.dir.Put("regi.csv", windows);
  game.platform.DropAt(1, (game.dir.path() / "regi.csv").string());
  game.platform.ProbeAt(2, [&] {
    EXPECT_EQ(game.app.Questions().Name(), "regi.csv");
    const Label& notice = game.app.Form1().QuestionSetNotice;
    ASSERT_TRUE(notice.Visible());
    EXPECT_NE(notice.Caption().find("Windows-1250 kódolású szövegként olvasva, mert nem UTF-8"),
              std::string::npos)
        << notice.Caption();
  });
  game.platform.StopAt(3);
  EXPECT_FALSE(game.StartAndRun());
}

TEST(OwnQuestionSet, ADropDuringAGameOrOnAnotherScreenIsIgnored) {
  GameFixture game;
  const std::string own = (game.dir.path() / "own.csv").string();
  game.dir.Put("own.csv", OwnSetFile(','));
  // On the rules page.
  game.platform.ClickAt(1, "Label2");
  game.platform.DropAt(5, own);
  game.platform.ProbeAt(6, [&] {
    EXPECT_EQ(game.app.Screens().Front()->Name(), "Form3");
    EXPECT_TRUE(game.app.Questions().BuiltIn());
  });
  game.platform.ClickAt(6.5, "Label2");  // back to the menu
  // While a new game starts from the menu (its first wait), and while a question is revealed.
  game.platform.ClickAt(8, "Label1");
  game.platform.DropAt(9, own);
  game.NextDrawIsSlot12();
  game.platform.ClickAt(16, "Command1");
  game.platform.DropAt(17, own);
  game.platform.ProbeAt(24, [&] {
    EXPECT_TRUE(game.app.Questions().BuiltIn());
    EXPECT_EQ(game.app.Form6().Label6.Caption(), Slot(1, 12).question);
    EXPECT_FALSE(game.app.Form1().QuestionSetNotice.Visible());
    EXPECT_EQ(game.app.Screens().Front(), &game.app.Form6());
  });
  game.platform.StopAt(25);
  EXPECT_FALSE(game.StartAndRun());
}

}  // namespace
}  // namespace tallerion
