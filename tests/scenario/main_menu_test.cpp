#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "screens/main_menu.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;
using testing::GameFixture;

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kPink = Rgb(251, 159, 199);
constexpr Colour kRed = Rgb(255, 0, 50);

const std::vector<std::string> kExitOrder{"hoho1.hel", "hoho.hel",    "hoho2.hel", "hoho3.hel",
                                          "hohoh.hel", "kozi.yyy",    "volt.hlp",  "name.szl",
                                          "tart.ker",  "jovalasz.xxx"};

void PutAllStateFiles(const testing::TempDir& dir) {
  for (const auto name : StateFiles::AllNames())
    dir.Put(name, "1\r\n");
}

TEST(MainMenu, StartsShownWithItsMusicAndLayout) {
  GameFixture game;
  EXPECT_FALSE(game.StartAndRun());
  screens::Form1& menu = game.app.Form1();
  EXPECT_EQ(game.app.Screens().Front(), &menu);
  EXPECT_FALSE(menu.Image1.Visible());
  for (const Label* label : {&menu.Label1, &menu.Label2, &menu.Label4, &menu.Label5}) {
    EXPECT_TRUE(label->Visible()) << label->Name();
    EXPECT_EQ(label->ForeColor(), kWhite) << label->Name();
    EXPECT_TRUE(label->Transparent()) << label->Name();
  }
  EXPECT_EQ(menu.Label1.Caption(), "Új játék");
  EXPECT_EQ(menu.Label2.Caption(), "Játékmenetről");
  EXPECT_EQ(menu.Label4.Caption(), "Név megadása");
  EXPECT_EQ(menu.Label5.Caption(), "Kilépés");
  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"}}));
}

TEST(MainMenu, HoverLooksFollowTheMouse) {
  struct Case {
    const char* over;
    bool picture;
    Colour rules, name, exit;
  };
  const Case cases[] = {
      {"Label1", true, kWhite, kWhite, kWhite},
      {"Label2", false, kPink, kWhite, kWhite},
      {"Label4", false, kWhite, kPink, kWhite},
      {"Label5", false, kWhite, kWhite, kRed},
  };
  for (const Case& c : cases) {
    GameFixture game;
    game.platform.MoveOverAt(1, c.over);
    EXPECT_FALSE(game.StartAndRun());
    screens::Form1& menu = game.app.Form1();
    EXPECT_EQ(menu.Image1.Visible(), c.picture) << c.over;
    EXPECT_EQ(menu.Label2.ForeColor(), c.rules) << c.over;
    EXPECT_EQ(menu.Label4.ForeColor(), c.name) << c.over;
    EXPECT_EQ(menu.Label5.ForeColor(), c.exit) << c.over;
  }
}

TEST(MainMenu, BackgroundRestoresEveryEntry) {
  GameFixture game;
  for (const char* over : {"Label1", "Label2", "Label4", "Label5"}) {
    game.platform.MoveOverAt(1, over);
  }
  game.platform.MoveToAt(2, {100, 100});  // the background, beside the title
  EXPECT_FALSE(game.StartAndRun());
  screens::Form1& menu = game.app.Form1();
  EXPECT_FALSE(menu.Image1.Visible());
  for (const Label* label : {&menu.Label2, &menu.Label4, &menu.Label5}) {
    EXPECT_EQ(label->ForeColor(), kWhite) << label->Name();
  }
}

TEST(MainMenu, ExitPlaysItsSoundThenDeletesTheStateFilesAndEnds) {
  GameFixture game;
  PutAllStateFiles(game.dir);
  game.platform.ClickAt(1, "Label5");
  game.platform.ClickAt(10, "Label1");  // never reached: the program has ended
  EXPECT_TRUE(game.StartAndRun());
  EXPECT_EQ(game.platform.Now(), 4.0);
  EXPECT_EQ(
      game.sound.Log(),
      (std::vector<Entry>{{0, "loop", "intro.wav"}, {1, "loop", "rossz.wav"}, {4, "stop", ""}}));
  for (const auto& name : kExitOrder)
    EXPECT_FALSE(game.dir.Has(name)) << name;
  // The poll's scratch files are not the exit's business.
  EXPECT_TRUE(game.dir.Has("xxx.xxx"));
  EXPECT_TRUE(game.dir.Has("xyx.xxx"));
  EXPECT_TRUE(game.platform.Messages().empty());
}

TEST(MainMenu, ExitWithoutStateFilesEndsWithoutAMessage) {
  GameFixture game;
  game.platform.ClickAt(1, "Label5");
  EXPECT_TRUE(game.StartAndRun());
  EXPECT_EQ(game.platform.Now(), 4.0);
  EXPECT_TRUE(game.platform.Messages().empty());
}

TEST(MainMenu, ASecondExitClickDuringTheWaitEndsTheProgramAtTheEndOfTheNestedRun) {
  GameFixture game;
  PutAllStateFiles(game.dir);
  game.platform.ClickAt(1, "Label5");
  game.platform.ClickAt(2, "Label5");
  EXPECT_TRUE(game.StartAndRun());
  EXPECT_EQ(game.platform.Now(), 5.0);
  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"},
                                                  {1, "loop", "rossz.wav"},
                                                  {2, "loop", "rossz.wav"},
                                                  {5, "stop", ""}}));
  for (const auto& name : kExitOrder)
    EXPECT_FALSE(game.dir.Has(name)) << name;
  EXPECT_EQ(game.app.Loop().Depth(), 0);
}

TEST(MainMenu, ClosingTheWindowEndsAtOnceWithoutTheExitSound) {
  GameFixture game;
  PutAllStateFiles(game.dir);
  game.platform.CloseAt(1.5);
  EXPECT_TRUE(game.StartAndRun());
  EXPECT_EQ(game.platform.Now(), 1.5);
  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"}}));
  for (const auto& name : kExitOrder)
    EXPECT_FALSE(game.dir.Has(name)) << name;
}

TEST(MainMenu, ARefusedExitSoundIsReportedAndTheExitGoesOn) {
  GameFixture game;
  game.sound.RefusePlaying("rossz.wav");
  PutAllStateFiles(game.dir);
  game.platform.ClickAt(1, "Label5");
  EXPECT_TRUE(game.StartAndRun());
  ASSERT_EQ(game.platform.Messages().size(), 1u);
  EXPECT_EQ(game.platform.Messages()[0].title, "Tallerion");
  EXPECT_EQ(game.platform.Messages()[0].text, "Hang lejátszási hiba: rossz.wav");
  EXPECT_FALSE(game.dir.Has("tart.ker"));
}

TEST(MainMenu, ADirectoryWhereAStateFileShouldBeIsLeftAlone) {
  GameFixture game;
  std::filesystem::create_directory(game.dir.path() / "tart.ker");
  game.dir.Put("tart.ker/precious", "x");
  game.dir.Put("volt.hlp", "0\r\n");
  game.platform.ClickAt(1, "Label5");
  EXPECT_TRUE(game.StartAndRun());
  EXPECT_TRUE(game.dir.Has("tart.ker/precious"));
  EXPECT_FALSE(game.dir.Has("volt.hlp"));
}

}  // namespace
}  // namespace tallerion
