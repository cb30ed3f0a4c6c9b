#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;
using testing::GameFixture;

TEST(NameEntry, ATypedNameIsStoredAsTypedAndKeptInTheBox) {
  GameFixture game;
  game.platform.ClickAt(1, "Label4");
  game.platform.TypeAt(5, "Kővári Űrsula");
  game.platform.ClickAt(6, "Command1");
  game.platform.ClickAt(7, "Label4");  // reopened: the box still holds the name
  game.platform.KeyAt(11, Key::End);
  game.platform.KeyAt(11, Key::Backspace);
  game.platform.TypeAt(11, "án");
  game.platform.ClickAt(12, "Command1");
  game.platform.ClickAt(13, "Label4");
  EXPECT_FALSE(game.StartAndRun());

  screens::Form2& form = game.app.Form2();
  EXPECT_EQ(form.Text1.Text(), "Kővári Űrsulán");
  EXPECT_EQ(game.app.Screens().Front(), &form);
  EXPECT_EQ(game.dir.Get("name.szl"), "Kővári Űrsulán\r\n");
  EXPECT_EQ(game.sound.Log(), (std::vector<Entry>{{0, "loop", "intro.wav"},
                                                  {1, "loop", "jo.wav"},
                                                  {4, "stop", ""},
                                                  {4, "loop", "nameb.wav"},
                                                  {6, "stop", ""},
                                                  {6, "loop", "intro.wav"},
                                                  {7, "loop", "jo.wav"},
                                                  {10, "stop", ""},
                                                  {10, "loop", "nameb.wav"},
                                                  {12, "stop", ""},
                                                  {12, "loop", "intro.wav"},
                                                  {13, "loop", "jo.wav"},
                                                  {16, "stop", ""},
                                                  {16, "loop", "nameb.wav"}}));
}

TEST(NameEntry, TheButtonReturnsToTheMenuWithEveryEntryShown) {
  GameFixture game;
  game.platform.ClickAt(1, "Label4");
  game.platform.ClickAt(5, "Command1");
  EXPECT_FALSE(game.StartAndRun());
  screens::Form1& menu = game.app.Form1();
  screens::Form2& form = game.app.Form2();
  EXPECT_EQ(game.app.Screens().Front(), &menu);
  EXPECT_TRUE(menu.Enabled());
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.Enabled());
  for (const Label* entry : {&menu.Label1, &menu.Label2, &menu.Label4, &menu.Label5})
    EXPECT_TRUE(entry->Visible()) << entry->Name();
  // An empty box stores an empty name.
  EXPECT_EQ(game.dir.Get("name.szl"), "\r\n");
  EXPECT_EQ(game.sound.Current(), "intro.wav");
}

TEST(NameEntry, BackspaceAfterALongAccentRemovesTheWholeLetter) {
  GameFixture game;
  game.platform.ClickAt(1, "Label4");
  game.platform.TypeAt(5, "Kő");
  game.platform.KeyAt(6, Key::Backspace);
  game.platform.TypeAt(7, "ű");
  game.platform.KeyAt(8, Key::Left);
  game.platform.KeyAt(8, Key::Backspace);
  game.platform.ClickAt(9, "Command1");
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.dir.Get("name.szl"), "ű\r\n");
}

TEST(NameEntry, TypingBeforeTheScreenIsShownGoesNowhere) {
  GameFixture game;
  game.platform.TypeAt(0.5, "menü");
  game.platform.ClickAt(1, "Label4");
  game.platform.TypeAt(2, "várakozás");  // during the 3 s confirmation
  game.platform.TypeAt(5, "Éva");
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.app.Form2().Text1.Text(), "Éva");
}

TEST(NameEntry, AnyNameIsStoredOnOneLineAndReadBackWhole) {
  std::string long_name;
  for (int i = 0; i < 10000; ++i)
    long_name += "ő";
  struct Case {
    std::string typed;
    std::string pasted;
    std::string stored;
  };
  const Case cases[] = {
      {"<b>x</b>", "", "<b>x</b>"},
      {"Kovács, \"Éva\" & 'Béla'", "", "Kovács, \"Éva\" & 'Béla'"},
      {"Kovács ", "Éva\r\nPéter\rPál\nLuca", "Kovács Éva Péter Pál Luca"},
      {"Tab\there", "", "Tab\there"},
      {"\x1b[31m", "", "\x1b[31m"},
      {long_name, "", long_name},
      {"Ol\xC3", "", "Ol\xEF\xBF\xBD"},  // what no keyboard sends is mended, never stored broken
  };
  for (const Case& c : cases) {
    GameFixture game;
    game.platform.ClickAt(1, "Label4");
    game.platform.TypeAt(5, c.typed);
    if (!c.pasted.empty()) {
      game.platform.SetClipboard(c.pasted);
      game.platform.KeyAt(5, Key::V, {.ctrl = true});
    }
    game.platform.ClickAt(6, "Command1");
    EXPECT_FALSE(game.StartAndRun());
    const std::string bytes = game.dir.Get("name.szl");
    EXPECT_EQ(bytes, c.stored + "\r\n") << c.typed;
    EXPECT_EQ(bytes.find_first_of("\r\n"), c.stored.size()) << "not one line: " << c.typed;
    EXPECT_EQ(game.app.State().ReadStateLine("name.szl"), c.stored) << c.typed;
    EXPECT_EQ(game.app.Form2().Text1.Text(), c.stored) << c.typed;
  }
}

}  // namespace
}  // namespace tallerion
