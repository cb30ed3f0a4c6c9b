#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <string>
#include <vector>

#include "toolkit/desktop.h"
#include "toolkit/input_event.h"
#include "toolkit/picture_cache.h"
#include "toolkit/renderer.h"

namespace tallerion {
namespace {

// A form with three entries in a row, a default button apart from them, a key bound to a label
// and a log of every click.
struct Fixture {
  Desktop desktop;
  Form form{"FormK", "K"};
  Command& first = form.Add(CommandSpec{.name = "First", .box = {1000, 1000, 1000, 500}});
  Command& second = form.Add(CommandSpec{.name = "Second", .box = {3000, 1000, 1000, 500}});
  Command& third = form.Add(CommandSpec{.name = "Third", .box = {5000, 1000, 1000, 500}});
  Command& fallback = form.Add(CommandSpec{.name = "Default", .box = {1000, 3000, 1000, 500}});
  Label& word = form.Add(LabelSpec{.name = "Word", .box = {1000, 5000, 1000, 300}});
  Label& around = form.Add(LabelSpec{.name = "Around", .box = {800, 4800, 1400, 700}});
  Form cover{"Cover", "C"};
  std::vector<std::string> log;

  explicit Fixture(bool with_default = true) {
    desktop.Register(form);
    for (Control* c : std::initializer_list<Control*>{&first, &second, &third, &fallback, &word})
      c->onClick = [this, c] { log.push_back(c->Name()); };
    FormKeys& keys = form.Keys();
    keys.AddEntry(first);
    keys.AddEntry(second);
    keys.AddEntry(third);
    keys.AddEntry(word, {&around});
    if (with_default)
      keys.SetDefault(fallback);
    keys.Bind(Key::A, word);
    form.Show();
  }

  void KeyDown(Key key, Modifiers modifiers = {}, bool repeat = false) {
    desktop.Dispatch(InputEvent{
        .type = InputEvent::Type::KeyDown, .key = key, .modifiers = modifiers, .repeat = repeat});
  }
  void Move(Point at) { desktop.Dispatch({InputEvent::Type::MouseMove, at}); }
  void Press(Point at) { desktop.Dispatch({InputEvent::Type::MouseDown, at}); }
  std::string Highlight() const {
    const Control* h = form.Keys().Highlight();
    return h != nullptr ? h->Name() : "";
  }
};

TEST(FormKeys, UpDownAndTabMoveOverWhatCanBeClickedAndWrapRound) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    bool shift_tab;
    const char* expected;
  };
  const Case cases[] = {
      {"down from none", {Key::Down}, false, "First"},
      {"up from none", {Key::Up}, false, "Word"},
      {"tab twice", {Key::Tab, Key::Tab}, false, "Second"},
      {"shift tab from none", {Key::Tab}, true, "Word"},
      {"down past the end",
       {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down},
       false,
       "First"},
      // Second is disabled and Third hidden below: both are skipped.
      {"skips", {Key::Down, Key::Down}, false, "Word"},
  };
  for (const Case& c : cases) {
    Fixture f;
    if (std::string(c.name) == "skips") {
      f.second.SetEnabled(false);
      f.third.SetVisible(false);
    }
    for (Key key : c.keys)
      f.KeyDown(key, {.shift = c.shift_tab});
    EXPECT_EQ(f.Highlight(), c.expected) << c.name;
    EXPECT_TRUE(f.log.empty()) << c.name << ": moving clicks nothing";
  }
}

TEST(FormKeys, EnterClicksTheShownHighlightElseTheDefault) {
  struct Case {
    const char* name;
    bool with_default;
    std::function<void(Fixture&)> before;
    std::vector<std::string> clicked;
    const char* highlight_after;
  };
  const Case cases[] = {
      {"nothing highlighted: the default", true, [](Fixture&) {}, {"Default"}, ""},
      {"keys chose it", true, [](Fixture& f) { f.KeyDown(Key::Tab); }, {"First"}, "First"},
      // The pointer shares the highlight, but a mouse player sees no outline: Enter keeps to the
      // default until keys show it.
      {"the pointer chose it",
       true,
       [](Fixture& f) {
         f.Move({3500, 1200});
       },
       {"Default"},
       "Second"},
      {"the pointer moved the shown one",
       true,
       [](Fixture& f) {
         f.KeyDown(Key::Tab);
         f.Move({3500, 1200});
       },
       {"Second"},
       "Second"},
      {"a mouse press hid it",
       true,
       [](Fixture& f) {
         f.KeyDown(Key::Tab);
         f.Press({9000, 7000});
       },
       {"Default"},
       "First"},
      {"the pointer over a larger click area",
       true,
       [](Fixture& f) {
         f.KeyDown(Key::Tab);
         f.Move({850, 4850});
       },
       {"Word"},
       "Word"},
      {"the pointer over the form clears it",
       true,
       [](Fixture& f) {
         f.KeyDown(Key::Tab);
         f.Move({9000, 7000});
       },
       {"Default"},
       ""},
      {"no default: Enter only shows the first", false, [](Fixture&) {}, {}, "First"},
      {"its control was disabled",
       true,
       [](Fixture& f) {
         f.KeyDown(Key::Tab);
         f.first.SetEnabled(false);
         f.first.SetEnabled(true);
       },
       {"Default"},
       ""},
      {"the form was hidden and shown",
       true,
       [](Fixture& f) {
         f.KeyDown(Key::Tab);
         f.form.Hide();
         f.form.Show();
       },
       {"Default"},
       ""},
  };
  for (const Case& c : cases) {
    Fixture f(c.with_default);
    c.before(f);
    f.KeyDown(Key::Return);
    EXPECT_EQ(f.log, c.clicked) << c.name;
    EXPECT_EQ(f.Highlight(), c.highlight_after) << c.name;
  }
}

TEST(FormKeys, KeysClickOnlyWhatAClickCouldReach) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> before;
    Key key;
    Modifiers modifiers;
    bool repeat;
    std::vector<std::string> clicked;
  };
  const Case cases[] = {
      {"a bound key", [](Fixture&) {}, Key::A, {}, false, {"Word"}},
      {"Space as Enter", [](Fixture&) {}, Key::Space, {}, false, {"Default"}},
      {"a held bound key", [](Fixture&) {}, Key::A, {}, true, {}},
      {"a held Enter", [](Fixture&) {}, Key::Return, {}, true, {}},
      {"with Ctrl", [](Fixture&) {}, Key::A, {.ctrl = true}, false, {}},
      {"its control disabled", [](Fixture& f) { f.word.SetEnabled(false); }, Key::A, {}, false, {}},
      {"its control hidden", [](Fixture& f) { f.word.SetVisible(false); }, Key::A, {}, false, {}},
      {"the default disabled",
       [](Fixture& f) { f.fallback.SetEnabled(false); },
       Key::Return,
       {},
       false,
       {}},
      {"the form disabled", [](Fixture& f) { f.form.SetEnabled(false); }, Key::A, {}, false, {}},
      {"the form covered by another",
       [](Fixture& f) {
         f.desktop.Register(f.cover);
         f.cover.Show();
       },
       Key::A,
       {},
       false,
       {}},
      {"an unbound key", [](Fixture&) {}, Key::B, {}, false, {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    c.before(f);
    f.KeyDown(c.key, c.modifiers, c.repeat);
    EXPECT_EQ(f.log, c.clicked) << c.name;
  }
}

TEST(FormKeys, KeysNoFormTakesGoToTheTextBoxElseToTheProgram) {
  Fixture f;
  TextBox& box = f.form.Add(TextBoxSpec{.name = "Text1", .box = {1000, 6000, 3000, 400}});
  std::vector<Key> program_keys;
  f.desktop.onKey = [&](const InputEvent& e) { program_keys.push_back(e.key); };
  f.desktop.Dispatch({.type = InputEvent::Type::TextInput, .text = "ab"});
  f.KeyDown(Key::Space);  // the blank arrives as text; the key clicks nothing
  f.KeyDown(Key::Left);
  f.KeyDown(Key::M);
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(box.Caret(), 1u);
  EXPECT_TRUE(program_keys.empty()) << "a key typed into a box is not the program's";
  f.KeyDown(Key::Return);
  EXPECT_EQ(f.log, std::vector<std::string>{"Default"});

  box.SetVisible(false);
  f.KeyDown(Key::M);
  f.form.SetEnabled(false);
  f.KeyDown(Key::M, {}, true);
  EXPECT_EQ(program_keys, (std::vector<Key>{Key::M, Key::M}));
}

// The outline is painted only while keys have shown the highlight, round the entry and what
// stands for it.
TEST(FormKeys, TheOutlineIsPaintedOnlyWhileShown) {
  constexpr int kW = 640;
  constexpr int kH = 480;
  const auto paint = [](const Form& form) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH));
    PictureCache pictures("/nonexistent");
    cairo_t* cr = cairo_create(surface.get());
    PaintForm(cr, form, kW, kH, pictures);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    return std::vector<unsigned char>(data,
                                      data + cairo_image_surface_get_stride(surface.get()) * kH);
  };
  // Counts the gold pixels in a band of rows.
  const auto gold_in_rows = [](const std::vector<unsigned char>& pixels, int from, int to) {
    int n = 0;
    for (int y = from; y < to; ++y) {
      for (int x = 0; x < kW; ++x) {
        std::uint32_t p;
        std::memcpy(&p, pixels.data() + (y * kW + x) * 4, 4);
        const int r = static_cast<int>((p >> 16) & 0xFF);
        const int g = static_cast<int>((p >> 8) & 0xFF);
        const int b = static_cast<int>(p & 0xFF);
        n += r > 200 && g > 170 && b < 120 ? 1 : 0;
      }
    }
    return n;
  };
  Fixture f;
  const auto plain = paint(f.form);
  f.Move({3500, 1200});
  EXPECT_EQ(paint(f.form), plain) << "the pointer alone shows no outline";
  const auto before = f.desktop.Revision();
  f.KeyDown(Key::Tab);
  EXPECT_GT(f.desktop.Revision(), before) << "showing the outline asks for a paint";
  const auto first = paint(f.form);
  EXPECT_GT(gold_in_rows(first, 60, 70), 50)
      << "round Third, the entry after the pointer's (y 1000..1500)";
  f.KeyDown(Key::Down);  // to Word, whose larger click area (y 4800..5500) the outline frames
  const auto word = paint(f.form);
  EXPECT_EQ(gold_in_rows(word, 60, 70), 0);
  EXPECT_GT(gold_in_rows(word, 316, 322), 50);
  f.Press({9000, 7000});
  EXPECT_EQ(paint(f.form), plain) << "a mouse press hides it";
}

}  // namespace
}  // namespace tallerion
