#include <gtest/gtest.h>

#include <pango/pango.h>

#include <string>

#include "game_fixture.h"
#include "screen_scenes.h"
#include "screens/prize_screen.h"
#include "toolkit/text_layout.h"

namespace tallerion {
namespace {

std::string Repeated(std::string_view piece, std::size_t bytes) {
  std::string text;
  while (text.size() + piece.size() <= bytes)
    text += piece;
  return text;
}

TEST(ResultScreen, ANameShowsWholeOnAtMostTwoLinesShrinkingToHalfSizeBeforeAnEllipsis) {
  struct Case {
    std::string name;
    bool shrinks;     // smaller than the label's 36 points
    bool ellipsized;  // even at half size it needs more than two lines
  };
  const Case cases[] = {
      {"Anonymus", false, false},
      {"Kovács Éva", false, false},
      {"Dr. Kovács-Szentgyörgyi Árpádné Őrsújfalusi Zsófia", true, false},
      // Accents as combining marks: o + U+0301, o + U+0308.
      {"Zso\u0301fia Kova\u0301cs-Szentgyo\u0308rgyi Őrsújfalusi", true, false},
      {"Bence \U0001F600\U0001F389 Kiss", false, false},
      // One word of 200 characters.
      {Repeated("ő", 400), true, true},
      {Repeated("Szentgyörgyi Árpádné ", 600), true, true},
  };
  testing::GameFixture game;
  tools::SeededRandom random(7);
  game.app.UseRandomSource(random);
  Form& shown = tools::EnterScene(game.app, game.platform, "Form8");
  screens::Form8& form = game.app.Form8();
  ASSERT_EQ(&shown, &form);
  const Label& label = form.Label2;
  for (const Case& c : cases) {
    game.dir.Put("name.szl", c.name + "\r\n");
    form.ShowPlayerName();
    ASSERT_EQ(label.Caption(), c.name);
    const Font& font = label.GetFont();
    EXPECT_EQ(font.points < 36, c.shrinks) << c.name;
    EXPECT_GE(font.points, 18) << c.name;
    if (c.ellipsized) {
      EXPECT_EQ(font.points, 18) << "half size before an ellipsis: " << c.name;
    }
    // Laid out as the label shows it: at most two lines, all of them inside the box.
    const LayoutPtr layout = MakeTextLayout(font, label.Width(), label.GetAlignment(),
                                            label.Caption(), label.MaxLines());
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    EXPECT_LE(pango_layout_get_line_count(layout.get()), 2) << c.name;
    EXPECT_LE(PANGO_PIXELS_CEIL(height), label.Height()) << c.name;
    EXPECT_LE(PANGO_PIXELS_CEIL(width), label.Width()) << c.name;
    EXPECT_EQ(pango_layout_is_ellipsized(layout.get()) != 0, c.ellipsized) << c.name;
  }
}

}  // namespace
}  // namespace tallerion
