// The two looks over every scene a player meets: the default look pixel for pixel as it always
// was, and the high-contrast look with every text readable on what lies under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "screen_scenes.h"
#include "support/painted_screen.h"
#include "toolkit/contrast.h"

namespace tallerion {
namespace {

using testing::PaintedScreen;

// A scene entered as the painting tool enters it: the same seed, so the same question.
struct SceneGame {
  testing::GameFixture game;
  tools::SeededRandom random{2026};
  Form* form = nullptr;

  // With a name typed into the name box, where the scene has one.
  explicit SceneGame(const std::string& scene, bool typed = false) {
    game.app.UseRandomSource(random);
    const tools::SceneOptions options{.typed = typed && scene == "Form2" ? "Kovács Éva" : ""};
    form = &tools::EnterScene(game.app, game.platform, scene, options);
  }
};

TEST(Look, TheDefaultLookIsPixelForPixelAsBefore) {
  // Fingerprints of the scenes as the game painted them before it had a high-contrast look.
  struct Case {
    const char* scene;
    int width;
    int height;
    std::uint64_t fingerprint;
  };
  const Case cases[] = {
#include "look_fingerprints.inc"
  };
  std::map<std::string, std::vector<const Case*>> by_scene;
  for (const Case& c : cases)
    by_scene[c.scene].push_back(&c);
  for (const auto& [scene, sizes] : by_scene) {
    SceneGame entered(scene);
    for (const Case* c : sizes) {
      const PaintedScreen screen(*entered.form, c->width, c->height);
      const std::uint64_t now = screen.Fingerprint();
      char shown[32];
      std::snprintf(shown, sizeof shown, "0x%016llx", static_cast<unsigned long long>(now));
      EXPECT_EQ(now, c->fingerprint)
          << scene << " at " << c->width << "x" << c->height << " is now " << shown;
    }
  }
}

// The contrast of one text as painted: its ink is where the painting differs from the same
// screen painted without that text (with all else, a plate under it included); its colour is the
// one most of its ink has (the solid middle of the strokes); the ratio is the least between that
// colour and what lies under any such pixel.
struct Measure {
  bool inked = false;
  Colour text{};
  double ratio = 0;
};

Measure MeasureText(const PaintedScreen& with, const PaintedScreen& without, Rect box) {
  const int left = std::max(0, static_cast<int>(with.X(box.left)));
  const int right = std::min(with.Width(), static_cast<int>(with.X(box.left + box.width)) + 1);
  const int top = std::max(0, static_cast<int>(with.Y(box.top)));
  const int bottom = std::min(with.Height(), static_cast<int>(with.Y(box.top + box.height)) + 1);
  std::map<std::uint32_t, int> counts;
  const auto key = [](Colour c) { return (c.r << 16) | (c.g << 8) | c.b; };
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (!(with.At(x, y) == without.At(x, y)))
        ++counts[key(with.At(x, y))];
    }
  }
  Measure m;
  if (counts.empty())
    return m;
  const auto most =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  m.inked = true;
  m.text = Rgb((most->first >> 16) & 0xFF, (most->first >> 8) & 0xFF, most->first & 0xFF);
  m.ratio = 21;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (with.At(x, y) == m.text && !(without.At(x, y) == m.text))
        m.ratio = std::min(m.ratio, ContrastRatio(m.text, without.At(x, y)));
    }
  }
  return m;
}

// Every text of the screen in front, measured in one look.
struct Row {
  std::string text;
  Measure measure;
};

std::vector<Row> MeasureScreen(Form& form, bool high_contrast) {
  // Large enough that every stroke has a solid middle.
  constexpr int kWidth = 1600;
  constexpr int kHeight = 1200;
  const PaintedScreen whole(form, kWidth, kHeight, high_contrast);
  std::vector<Row> rows;
  for (const auto& control : form.Controls()) {
    if (!control->Visible())
      continue;
    std::string text;
    if (control->Kind() == ControlKind::Label) {
      text = static_cast<const Label&>(*control).Caption();
    } else if (control->Kind() == ControlKind::TextBox) {
      text = static_cast<const TextBox&>(*control).Text();
    }
    if (text.empty())
      continue;
    const PaintedScreen bare(form, kWidth, kHeight, high_contrast, control.get());
    rows.push_back({control->Name() + " \"" + text.substr(0, 24) + "\"",
                    MeasureText(whole, bare, control->Box())});
  }
  return rows;
}

TEST(Look, InHighContrastEveryTextOfEverySceneReachesFourAndAHalfToOne) {
  std::printf("%-18s %-40s %9s %9s  %s\n", "scene", "text", "default", "high", "colour");
  for (const std::string& scene : tools::SceneNames()) {
    SceneGame entered(scene, true);
    const std::vector<Row> plain = MeasureScreen(*entered.form, false);
    const std::vector<Row> high = MeasureScreen(*entered.form, true);
    ASSERT_EQ(plain.size(), high.size()) << scene;
    int measured = 0;
    for (std::size_t i = 0; i < high.size(); ++i) {
      const Measure& m = high[i].measure;
      if (!m.inked)
        continue;  // wholly hidden behind something in front of it
      ++measured;
      std::printf("%-18s %-40s %9.2f %9.2f  %d,%d,%d\n", scene.c_str(), high[i].text.c_str(),
                  plain[i].measure.ratio, m.ratio, m.text.r, m.text.g, m.text.b);
      EXPECT_GE(m.ratio, kReadableContrast) << scene << ": " << high[i].text;
    }
    EXPECT_GT(measured, 0) << scene << " shows some text";
  }
}

TEST(Look, TheChosenLetterOnItsOrangeMarkTurnsBlackInHighContrastOnly) {
  SceneGame entered("Form6:answered");
  Form& form = *entered.form;
  // The chosen option is the one after the correct one (the scene answers wrongly).
  const Label* chosen = nullptr;
  for (const char* name : {"Label1", "Label2", "Label4", "Label5"}) {
    const auto& label = static_cast<const Label&>(*form.Find(name));
    if (label.BackColor() == Rgb(228, 136, 45))
      chosen = &label;
  }
  ASSERT_NE(chosen, nullptr) << "an orange mark is on screen";
  ASSERT_EQ(chosen->ForeColor(), Rgb(255, 128, 0));
  const auto letter_colour = [&](bool high_contrast) {
    const PaintedScreen with(form, 1600, 1200, high_contrast);
    const PaintedScreen without(form, 1600, 1200, high_contrast, chosen);
    return MeasureText(with, without, chosen->Box());
  };
  const Measure plain = letter_colour(false);
  const Measure high = letter_colour(true);
  EXPECT_EQ(plain.text, Rgb(255, 128, 0));
  EXPECT_LT(plain.ratio, 1.5);
  EXPECT_EQ(high.text, Rgb(0, 0, 0));
  EXPECT_GE(high.ratio, 7.5);
}

}  // namespace
}  // namespace tallerion
