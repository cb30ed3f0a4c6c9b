#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/question_set_report.h"
#include "game_fixture.h"
#include "questions/question_set_reader.h"
#include "screens/game_screen.h"
#include "screens/main_menu.h"
#include "screens/menu_question_set.h"
#include "support/own_question_set.h"
#include "support/painted_screen.h"
#include "toolkit/text_layout.h"

namespace tallerion {
namespace {

using testing::GameFixture;
using testing::OwnSetFile;
using testing::PaintedScreen;
using ChooserScript = HeadlessPlatform::ChooserScript;

// Where the title's letters end, and the top of the link under the entries.
constexpr int kTitleBottom = 1620;

// A set of rows with a wrong letter each, spread over the levels: a fault a row, and one for
// each level left empty.
std::string FaultySet(int rows) {
  std::string file = "szint;kérdés;A;B;C;D;helyes\n";
  for (int i = 0; i < rows; ++i)
    file += std::to_string(i % 15 + 1) + ";Mi " + std::to_string(i) + " ?;a;b;c;d;E\n";
  return file;
}

// The menu's entries and its link, whose captions the notice must not cut.
std::vector<const Control*> Entries(const screens::Form1& menu) {
  return {&menu.Label1, &menu.Label2, &menu.Label4, &menu.Label5, &menu.QuestionSetLink};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The notice of a refused set fits its text, lists as many faults as fit and counts the rest,
// stays clear of the title, and withdraws the entries while it is up, so no caption shows cut.
TEST(QuestionSetNotice, FitsItsTextListsWhatFitsAndCountsTheRest) {
  // Three faults, fifteen (one row and fourteen empty levels), a hundred.
  std::string three = "szint;kérdés;A;B;C;D;helyes\n";
  for (int level = 1; level <= 15; ++level)
    three += std::to_string(level) + ";Mi ?;a;b;c;d;" + (level % 5 == 0 ? "E" : "A") + "\n";
  for (const auto& [rows, file] :
       {std::pair{15, three}, std::pair{1, FaultySet(1)}, std::pair{100, FaultySet(100)}}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    GameFixture game;
    game.dir.Put("bad.csv", file);
    const SetReading reading = ReadQuestionSetFile(game.dir.path() / "bad.csv");
    const int faults = static_cast<int>(reading.faults.size());
    std::set<std::string> described;
    for (const SetFault& fault : reading.faults)
      described.insert(DescribeFault(fault, Language::Hungarian));
    screens::Form1& menu = game.app.Form1();
    game.platform.DropAt(1, (game.dir.path() / "bad.csv").string());
    game.platform.ProbeAt(2, [&] {
      ASSERT_TRUE(menu.QuestionSetNotice.Visible());
      const Rect frame = menu.QuestionSetNoticeFrame.Box();
      const Rect text = menu.QuestionSetNotice.Box();
      const std::string& caption = menu.QuestionSetNotice.Caption();
      EXPECT_GE(frame.top, kTitleBottom);
      EXPECT_LE(frame.top + frame.height, menu.QuestionSetLink.Top());
      EXPECT_GE(frame.left, 0);
      EXPECT_LE(frame.left + frame.width, 9600);
      // No empty part: the text fills its box to within a line.
      const WrappedExtent extent =
          MeasureWrapped(menu.QuestionSetNotice.GetFont(), text.width, caption);
      EXPECT_LE(extent.height, text.height);
      EXPECT_GT(extent.height, text.height - extent.height / extent.lines);
      for (const Control* entry : Entries(menu)) {
        EXPECT_FALSE(entry->Visible()) << entry->Name();
      }
      // The faults listed, then the count of the rest; together every fault.
      const std::vector<std::string> lines = Lines(caption);
      ASSERT_GE(lines.size(), 5U);
      EXPECT_EQ(lines[0], "Ez a kérdéssor nem játszható: bad.csv");
      int listed = 0;
      int rest = 0;
      for (std::size_t i = 2; i < lines.size() && !lines[i].empty(); ++i) {
        if (lines[i].starts_with("… és még ")) {
          rest = std::stoi(lines[i].substr(std::string("… és még ").size()));
          EXPECT_EQ(lines[i], "… és még " + std::to_string(rest) + " hiba");
        } else if (described.contains(lines[i])) {
          ++listed;
        }
      }
      EXPECT_EQ(listed + rest, faults);
      // Room for a dozen at least; a hundred never fit.
      EXPECT_GE(listed, std::min(faults, 12));
      EXPECT_EQ(rest > 0, faults > 12) << faults << " faults";
      EXPECT_EQ(lines.back(), "Kattintson, vagy nyomjon meg egy billentyűt.");
    });
    game.platform.KeyAt(3, Key::Down);
    game.platform.ProbeAt(4, [&] {
      EXPECT_FALSE(menu.QuestionSetNotice.Visible());
      EXPECT_FALSE(menu.QuestionSetNoticeFrame.Visible());
      for (const Control* entry : Entries(menu)) {
        EXPECT_TRUE(entry->Visible()) << entry->Name();
      }
    });
    game.platform.StopAt(5);
    EXPECT_FALSE(game.StartAndRun());
  }
}

// Painted as a player sees it, at the smallest screen and a large one: the title's pixels are
// those of the menu without the notice, and the notice's text is no smaller than 13 pixels a
// line at 640 x 480.
TEST(QuestionSetNotice, LeavesTheTitleAsItIsAtEverySize) {
  GameFixture game;
  game.dir.Put("bad.csv", FaultySet(100));
  screens::Form1& menu = game.app.Form1();
  game.platform.ProbeAt(1, [&] {
    const PaintedScreen before_small(menu, 640, 480);
    const PaintedScreen before_large(menu, 1920, 1080);
    screens::DropQuestionSet(game.app, (game.dir.path() / "bad.csv").string());
    ASSERT_TRUE(menu.QuestionSetNotice.Visible());
    const Rect below_title{0, kTitleBottom, 9600, 7200 - kTitleBottom};
    EXPECT_EQ(PaintedScreen(menu, 640, 480).DifferencesOutside(before_small, below_title), 0);
    EXPECT_EQ(PaintedScreen(menu, 1920, 1080).DifferencesOutside(before_large, below_title), 0);
    const WrappedExtent extent =
        MeasureWrapped(menu.QuestionSetNotice.GetFont(), menu.QuestionSetNotice.Width(),
                       menu.QuestionSetNotice.Caption());
    EXPECT_GE(before_small.Scale() * extent.height / extent.lines, 13.0);
  });
  game.platform.StopAt(2);
  EXPECT_FALSE(game.StartAndRun());
}

// A set refused at start: the menu shows the notice over the built-in questions.
TEST(QuestionSetNotice, ASetRefusedAtStartLeavesTheBuiltInQuestions) {
  GameFixture game;
  game.dir.Put("bad.csv", FaultySet(3));
  const std::string bad = (game.dir.path() / "bad.csv").string();
  game.app.Start();
  screens::ShowRefusedSet(game.app, bad, ReadQuestionSetFile(bad));
  screens::Form1& menu = game.app.Form1();
  EXPECT_TRUE(menu.QuestionSetNotice.Visible());
  EXPECT_TRUE(game.app.Questions().BuiltIn());
  EXPECT_NE(menu.QuestionSetNotice.Caption().find("A játék a beépített kérdésekkel megy tovább."),
            std::string::npos);
  // A click closes it, and the next one is the menu's.
  game.platform.ClickAt(1, "Label5");
  game.platform.ProbeAt(2, [&] { EXPECT_FALSE(menu.QuestionSetNotice.Visible()); });
  game.platform.ClickAt(3, "Label1");
  game.platform.ProbeAt(20, [&] { EXPECT_EQ(game.app.Screens().Front(), &game.app.Form6()); });
  game.platform.StopAt(21);
  EXPECT_FALSE(game.StartAndRun());
}

// The link asks the desktop's chooser for a set file, with filters for the set formats; the
// file chosen is taken as a drop is.
TEST(QuestionSetLink, OpensTheChooserWithTheSetFormatsAndTakesItsFile) {
  GameFixture game;
  game.dir.Put("own.csv", OwnSetFile(';'));
  game.dir.Put("bad.csv", FaultySet(2));
  screens::Form1& menu = game.app.Form1();
  game.platform.SetFileChooser(
      {ChooserScript::Answer::File, (game.dir.path() / "bad.csv").string(), 3});
  game.platform.ClickAt(1, "QuestionSetLink");
  // A second click while the chooser is open asks nothing more.
  game.platform.ClickAt(2, "QuestionSetLink");
  game.platform.ProbeAt(5, [&] {
    ASSERT_EQ(game.platform.ChooserRequests().size(), 2U);
    const FileChooserRequest& request = game.platform.ChooserRequests().front();
    EXPECT_EQ(request.title, "Saját kérdések megnyitása");
    ASSERT_FALSE(request.filters.empty());
    for (const char* type : {"text/csv", "text/tab-separated-values",
                             "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                             "application/vnd.oasis.opendocument.spreadsheet"}) {
      EXPECT_NE(std::find(request.filters[0].mime_types.begin(),
                          request.filters[0].mime_types.end(), type),
                request.filters[0].mime_types.end())
          << type;
    }
    for (const char* glob : {"*.csv", "*.tsv", "*.xlsx", "*.ods"}) {
      EXPECT_NE(std::find(request.filters[0].globs.begin(), request.filters[0].globs.end(), glob),
                request.filters[0].globs.end())
          << glob;
    }
    // Answered once, with the faulty file: its notice.
    EXPECT_TRUE(menu.QuestionSetNotice.Visible());
    EXPECT_TRUE(game.app.Questions().BuiltIn());
  });
  game.platform.KeyAt(6, Key::Escape);
  // From the keyboard: the link is the last entry of the highlight, Up from none reaches it.
  game.platform.ProbeAt(7, [&] {
    game.platform.SetFileChooser(
        {ChooserScript::Answer::File, (game.dir.path() / "own.csv").string(), 3});
  });
  game.platform.KeyAt(8, Key::Up);
  game.platform.KeyAt(9, Key::Return);
  game.platform.ProbeAt(13, [&] {
    EXPECT_EQ(game.platform.ChooserRequests().size(), 3U);
    EXPECT_FALSE(game.app.Questions().BuiltIn());
    EXPECT_EQ(menu.QuestionSetLine.Caption(), "Saját kérdések: own.csv – 15 kérdés");
  });
  // Closed without a file: the set in use stays.
  game.platform.ProbeAt(14, [&] { game.platform.SetFileChooser({ChooserScript::Answer::NoFile}); });
  game.platform.ClickAt(15, "QuestionSetLink");
  game.platform.ProbeAt(20, [&] {
    EXPECT_EQ(game.platform.ChooserRequests().size(), 4U);
    EXPECT_EQ(game.app.Questions().Name(), "own.csv");
    EXPECT_FALSE(menu.QuestionSetNotice.Visible());
  });
  game.platform.StopAt(21);
  EXPECT_FALSE(game.StartAndRun());
}

// Where no chooser answers, the link becomes a one-line hint; clicked, it asks again. Without any
// way to ask, the hint comes at once.
TEST(QuestionSetLink, WithoutAChooserShowsAOneLineHint) {
  for (const bool platform_has_one : {true, false}) {
    SCOPED_TRACE(platform_has_one ? "no portal answers" : "no way to ask");
    GameFixture game;
    screens::Form1& menu = game.app.Form1();
    if (platform_has_one)
      game.platform.SetFileChooser({ChooserScript::Answer::NoChooser, {}, 1});
    game.platform.ClickAt(1, "QuestionSetLink");
    game.platform.ProbeAt(1.5, [&] {
      EXPECT_EQ(menu.QuestionSetLink.Caption() == screens::kQuestionSetLinkCaption,
                platform_has_one);
    });
    game.platform.ProbeAt(3, [&] {
      const Label& link = menu.QuestionSetLink;
      EXPECT_EQ(link.Caption(), screens::kNoChooserHint);
      EXPECT_EQ(CountWrappedLines(link.GetFont(), link.Width(), link.Caption()), 1);
      EXPECT_LE(MeasureTextWidth(link.GetFont(), link.Caption()), link.Width());
      EXPECT_LE(link.Top() + link.Height(), menu.QuestionSetLine.Top());
    });
    game.platform.ClickAt(4, "QuestionSetLink");
    game.platform.ProbeAt(6, [&] { EXPECT_EQ(game.platform.ChooserRequests().size(), 2U); });
    game.platform.StopAt(7);
    EXPECT_FALSE(game.StartAndRun());
  }
}

// An answer that comes once a game has started is passed over: sets change between games.
TEST(QuestionSetLink, AnAnswerDuringAGameIsPassedOver) {
  GameFixture game;
  game.dir.Put("own.csv", OwnSetFile(';'));
  game.platform.SetFileChooser(
      {ChooserScript::Answer::File, (game.dir.path() / "own.csv").string(), 30});
  game.platform.ClickAt(1, "QuestionSetLink");
  game.platform.ClickAt(2, "Label1");
  game.NextDrawIsSlot12();
  game.platform.ClickAt(12, "Command1");
  game.platform.ProbeAt(40, [&] {
    EXPECT_TRUE(game.app.Questions().BuiltIn());
    EXPECT_EQ(game.app.Screens().Front(), &game.app.Form6());
  });
  game.platform.StopAt(41);
  EXPECT_FALSE(game.StartAndRun());
}

// The set line names the set and its count; a long name gives way in its middle, so the count
// always shows on one line.
TEST(QuestionSetLine, ALongNameIsShortenedInItsMiddle) {
  struct Case {
    std::string file;
    std::string shown;
  };
  const Case cases[] = {
      {"own.csv", "Saját kérdések: own.csv – 15 kérdés"},
      {"10. évfolyam történelem témazáró ismétlés 2026 tavasz VÉGLEGES javított (2).csv", ""},
      {std::string(200, 'x') + ".tsv", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameFixture game;
    game.dir.Put(c.file, OwnSetFile(';'));
    game.platform.DropAt(1, (game.dir.path() / c.file).string());
    game.platform.ProbeAt(2, [&] {
      const Label& line = game.app.Form1().QuestionSetLine;
      ASSERT_TRUE(line.Visible());
      if (!c.shown.empty()) {
        EXPECT_EQ(line.Caption(), c.shown);
      }
      EXPECT_TRUE(line.Caption().starts_with("Saját kérdések: "));
      EXPECT_TRUE(line.Caption().ends_with(" – 15 kérdés")) << line.Caption();
      EXPECT_LE(MeasureTextWidth(line.GetFont(), line.Caption()), line.Width());
      const std::string extension = c.file.substr(c.file.size() - 4);
      EXPECT_NE(line.Caption().find(extension + " – 15 kérdés"), std::string::npos);
    });
    game.platform.StopAt(3);
    EXPECT_FALSE(game.StartAndRun());
  }
  // Narrower, the start gives way letter by letter; the end with the extension stays.
  const std::string name =
      "10. évfolyam történelem témazáró ismétlés 2026 tavasz VÉGLEGES javított (2).csv";
  std::size_t last_length = name.size();
  for (const int width : {7000, 6000, 5000, 4000}) {
    const std::string shown =
        screens::ShortenedSetName(name, "Saját kérdések: ", " – 15 kérdés", width);
    EXPECT_TRUE(shown.starts_with("10. ")) << shown;
    EXPECT_TRUE(shown.ends_with("…(2).csv")) << shown;
    EXPECT_LT(shown.size(), last_length) << shown;
    last_length = shown.size();
  }
}

}  // namespace
}  // namespace tallerion
