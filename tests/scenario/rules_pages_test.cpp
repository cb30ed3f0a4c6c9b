#include <gtest/gtest.h>

#include <pango/pango.h>

#include <string>
#include <vector>

#include "game_fixture.h"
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

}  // namespace
}  // namespace tallerion
