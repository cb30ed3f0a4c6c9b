#include <gtest/gtest.h>

#include <pango/pango.h>

#include <algorithm>
#include <string>

#include "game_fixture.h"
#include "screen_scenes.h"
#include "screens/continue_screen.h"
#include "screens/prize_screen.h"
#include "support/painted_screen.h"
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

// The black middle of a button's panel around a point, as painted: how far it runs across and
// down, and where its middle is.
struct PanelRun {
  int across = 0;
  int down = 0;
  double middle_x = 0;
  double middle_y = 0;
};

PanelRun BlackAround(const testing::PaintedScreen& screen, int x, int y) {
  const auto black = [&screen](int px, int py) {
    const Colour c = screen.At(px, py);
    return std::max({c.r, c.g, c.b}) < 12;
  };
  int left = x;
  int right = x;
  int top = y;
  int bottom = y;
  while (left > 0 && black(left - 1, y))
    --left;
  while (right + 1 < screen.Width() && black(right + 1, y))
    ++right;
  while (top > 0 && black(x, top - 1))
    --top;
  while (bottom + 1 < screen.Height() && black(x, bottom + 1))
    ++bottom;
  return {right - left + 1, bottom - top + 1, (left + right + 1) / 2.0, (top + bottom + 1) / 2.0};
}

// "Tovább" and "Kilépés" stand on plates of one size, each word's box in the middle of its
// plate.
TEST(ContinueScreen, BothButtonPlatesAreOneSizeWithTheirWordsInTheirMiddle) {
  testing::GameFixture game;
  tools::SeededRandom random(7);
  game.app.UseRandomSource(random);
  tools::EnterScene(game.app, game.platform, "Form7");
  screens::Form7& form = game.app.Form7();
  const std::string words[] = {form.Label2.Caption(), form.Label4.Caption()};
  ASSERT_EQ(words[0], "Tovább");
  ASSERT_EQ(words[1], "Kilépés");
  // The plates without the words on them.
  form.Label2.SetCaption("");
  form.Label4.SetCaption("");
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1366, 768}, std::pair{1920, 1440}}) {
    const testing::PaintedScreen screen(form, w, h);
    PanelRun runs[2];
    const Label* labels[] = {&form.Label2, &form.Label4};
    for (int i = 0; i < 2; ++i) {
      const Point middle = labels[i]->Box().Centre();
      runs[i] = BlackAround(screen, static_cast<int>(screen.X(middle.x)),
                            static_cast<int>(screen.Y(middle.y)));
      EXPECT_GT(runs[i].down, 40 * screen.Scale() * kTwipsPerPixel) << words[i] << " at " << w;
      EXPECT_NEAR(runs[i].middle_x, screen.X(middle.x), 1.5) << words[i] << " at " << w;
      EXPECT_NEAR(runs[i].middle_y, screen.Y(middle.y), 1.5) << words[i] << " at " << w;
    }
    EXPECT_NEAR(runs[0].across, runs[1].across, 1) << "at " << w;
    EXPECT_NEAR(runs[0].down, runs[1].down, 1) << "at " << w;
  }
  form.Label2.SetCaption(words[0]);
  form.Label4.SetCaption(words[1]);
}

}  // namespace
}  // namespace tallerion
