#include <gtest/gtest.h>

#include <pango/pango.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "screen_scenes.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/rules_first_page.h"
#include "screens/rules_second_page.h"
#include "toolkit/text_layout.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;
using testing::GameFixture;

TEST(RulesPages, PagesAlternateWithoutASoundChangeAndTheMenuGetsItsMusicBack) {
  GameFixture game;
  game.platform.ClickAt(1, "Label2");  // menu: "Játékmenetről"
  game.platform.ClickAt(5, "Label1");  // first page: next
  game.platform.ClickAt(6, "Label2");  // second page: previous
  game.platform.ClickAt(7, "Label1");  // first page: next
  game.platform.ClickAt(8, "Label1");  // second page: to the menu
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.app.Screens().Front(), &game.app.Form1());
  EXPECT_FALSE(game.app.Form3().Visible());
  EXPECT_FALSE(game.app.Form4().Visible());
  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"},
                                                  {1, "loop", "jo.wav"},
                                                  {4, "stop", ""},
                                                  {4, "loop", "nameb.wav"},
                                                  {8, "loop", "intro.wav"}}));
}

TEST(RulesPages, EachPageShowsItsNeighbourOrTheMenu) {
  struct Case {
    std::vector<const char*> clicks;  // after the rules entry
    int front;                        // 1, 3 or 4
  };
  const Case cases[] = {
      {{}, 3},
      {{"Label1"}, 4},
      {{"Label1", "Label2"}, 3},
      {{"Label2"}, 1},  // first page: back to the menu
      {{"Label1", "Label1"}, 1},
  };
  for (const Case& c : cases) {
    GameFixture game;
    game.platform.ClickAt(1, "Label2");
    double at = 5;
    for (const char* click : c.clicks)
      game.platform.ClickAt(at++, click);
    EXPECT_FALSE(game.StartAndRun());
    const Form* fronts[] = {nullptr, &game.app.Form1(), nullptr, &game.app.Form3(),
                            &game.app.Form4()};
    EXPECT_EQ(game.app.Screens().Front(), fronts[c.front]) << c.clicks.size();
    EXPECT_EQ(game.sound.Current(), c.front == 1 ? "intro.wav" : "nameb.wav");
  }
}

TEST(RulesPages, ASecondClickDuringTheConfirmationOpensThePageOnceMore) {
  GameFixture game;
  game.platform.ClickAt(1, "Label2");
  game.platform.ClickAt(2, "Label2");
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.app.Screens().Front(), &game.app.Form3());
  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"},
                                                  {1, "loop", "jo.wav"},
                                                  {2, "loop", "jo.wav"},
                                                  {5, "stop", ""},
                                                  {5, "loop", "nameb.wav"},
                                                  {5, "stop", ""},
                                                  {5, "loop", "nameb.wav"}}));
}

// Every caption of the three screens fits its box, wrapped at the label's width.
TEST(ScreenTexts, EveryCaptionFitsItsLabel) {
  GameFixture game;
  game.app.Start();
  for (const Form* form :
       {static_cast<const Form*>(&game.app.Form2()), static_cast<const Form*>(&game.app.Form3()),
        static_cast<const Form*>(&game.app.Form4())}) {
    for (const auto& control : form->Controls()) {
      if (control->Kind() != ControlKind::Label)
        continue;
      const auto& label = static_cast<const Label&>(*control);
      const LayoutPtr layout =
          MakeTextLayout(label.GetFont(), label.Width(), label.GetAlignment(), label.Caption());
      PangoRectangle ink{};
      PangoRectangle logical{};
      pango_layout_get_extents(layout.get(), &ink, &logical);
      const std::string where = form->Name() + "." + label.Name();
      EXPECT_LE(PANGO_PIXELS_CEIL(ink.y + ink.height), label.Height()) << where;
      EXPECT_LE(PANGO_PIXELS_CEIL(ink.x + ink.width), label.Width()) << where;
    }
  }
  // The second page's long paragraph is one line that its label wraps.
  const Label& long_line = game.app.Form4().Label4;
  EXPECT_EQ(long_line.Caption().find('\n'), std::string::npos);
  EXPECT_GT(CountWrappedLines(long_line.GetFont(), long_line.Width(), long_line.Caption()), 3);
}

// The sums of money in a text, written "1 500 000 Ft", with blanks or no-break spaces: where
// each starts and how many bytes it takes.
std::vector<std::pair<std::size_t, std::size_t>> Figures(std::string_view text) {
  const auto digit = [&text](std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
  };
  const auto blank = [&text](std::size_t i) -> std::size_t {
    if (text.substr(i).starts_with(" "))
      return 1;
    return text.substr(i).starts_with("\xC2\xA0") ? 2 : 0;
  };
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (std::size_t start = 0; start < text.size(); ++start) {
    if (!digit(start) || (start > 0 && digit(start - 1)))
      continue;
    std::size_t at = start;
    while (digit(at))
      ++at;
    while (const std::size_t b = blank(at)) {
      if (digit(at + b) && digit(at + b + 1) && digit(at + b + 2) && !digit(at + b + 3)) {
        at += b + 3;
      } else if (text.substr(at + b).starts_with("Ft")) {
        found.emplace_back(start, at + b + 2 - start);
        break;
      } else {
        break;
      }
    }
  }
  return found;
}

// A sum of money never breaks across lines, wherever a screen shows one: on the rules pages'
// long text, the ladder, the continue and result screens. Checked on the layouts the labels
// paint, at their own widths.
TEST(ScreenTexts, APrizeIsNeverBrokenAcrossLines) {
  int figures = 0;
  bool rules_million = false;
  for (const char* scene : {"Form3", "Form4", "Form6", "Form7", "Form8", "Form8:win", "Form9"}) {
    GameFixture game;
    tools::SeededRandom random(3);
    game.app.UseRandomSource(random);
    const Form& form = tools::EnterScene(game.app, game.platform, scene);
    for (const auto& control : form.Controls()) {
      if (control->Kind() != ControlKind::Label || !control->Visible())
        continue;
      const auto& label = static_cast<const Label&>(*control);
      const LayoutPtr layout =
          MakeTextLayout(label.GetFont(), label.Width(), label.GetAlignment(), label.Caption());
      const std::string text = pango_layout_get_text(layout.get());
      for (const auto& [position, length] : Figures(text)) {
        const std::string shown = text.substr(position, length);
        const auto first = static_cast<int>(position);
        const auto last = static_cast<int>(position + length - 1);
        int first_line = -1;
        int last_line = -1;
        int x = 0;
        pango_layout_index_to_line_x(layout.get(), first, FALSE, &first_line, &x);
        pango_layout_index_to_line_x(layout.get(), last, FALSE, &last_line, &x);
        EXPECT_EQ(first_line, last_line) << scene << "." << label.Name() << ": " << shown;
        ++figures;
        if (std::string(scene) == "Form4" && shown.starts_with("1") &&
            shown.find("500") != std::string::npos)
          rules_million = true;
      }
    }
  }
  EXPECT_TRUE(rules_million) << "the second rules page names 1 500 000 Ft";
  EXPECT_GT(figures, 20) << "the ladder's fifteen rungs and more";
}

}  // namespace
}  // namespace tallerion
