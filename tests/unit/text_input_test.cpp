#include <gtest/gtest.h>

#include <string>

#include "toolkit/desktop.h"
#include "toolkit/event_loop.h"
#include "toolkit/headless_platform.h"
#include "toolkit/sdl_keys.h"

namespace tallerion {
namespace {

// A form with two text boxes over a label, and another form behind it without any, on a
// desktop run by the headless platform.
struct Fixture {
  HeadlessPlatform platform{0.0};
  Desktop desktop;
  EventLoop loop{platform, desktop};
  Form other{"FormU", "U"};
  Form form{"FormT", "T"};
  Label& under;
  TextBox& first;
  TextBox& second;

  Fixture()
      : under(form.Add(LabelSpec{.name = "Under", .box = {0, 0, 9600, 7200}})),
        first(form.Add(TextBoxSpec{.name = "Text1", .box = {1000, 1000, 3000, 400}})),
        second(form.Add(TextBoxSpec{.name = "Text2", .box = {1000, 2000, 3000, 400}})) {
    desktop.Register(other);
    desktop.Register(form);
    form.Show();
  }
  void Run() { loop.Run(); }
};

TEST(TextInput, KeysAndTextGoToTheFocusedTextBoxOfTheFrontForm) {
  Fixture f;
  f.platform.TypeAt(1, "Kő");
  f.platform.KeyAt(2, Key::Backspace);
  f.platform.ClickAt(3, "Text2");  // a press gives the keyboard to the box it lands in
  f.platform.TypeAt(4, "ű");
  f.platform.SetClipboard("Éva\nKovács");
  f.platform.KeyAt(5, Key::V, {.ctrl = true});
  f.Run();
  EXPECT_EQ(f.first.Text(), "K");
  EXPECT_EQ(f.second.Text(), "űÉva Kovács");
}

TEST(TextInput, NothingTakesTheKeyboardWhereNoBoxCanTakeIt) {
  struct Case {
    const char* what;
    void (*set_up)(Fixture&);
  };
  const Case cases[] = {
      {"form disabled", [](Fixture& f) { f.form.SetEnabled(false); }},
      {"boxes disabled",
       [](Fixture& f) {
         f.first.SetEnabled(false);
         f.second.SetEnabled(false);
       }},
      {"boxes hidden",
       [](Fixture& f) {
         f.first.SetVisible(false);
         f.second.SetVisible(false);
       }},
      {"another form in front", [](Fixture& f) { f.other.Show(); }},
  };
  for (const Case& c : cases) {
    Fixture f;
    c.set_up(f);
    EXPECT_EQ(f.desktop.FocusedTextBox(), nullptr) << c.what;
    f.platform.TypeAt(1, "x");
    f.platform.KeyAt(2, Key::Backspace);
    f.Run();
    EXPECT_EQ(f.first.Text(), "") << c.what;
    EXPECT_EQ(f.second.Text(), "") << c.what;
  }
}

TEST(TextInput, AHiddenFocusedBoxPassesTheKeyboardOn) {
  Fixture f;
  f.form.Focus(f.second);
  EXPECT_EQ(f.desktop.FocusedTextBox(), &f.second);
  f.second.SetVisible(false);
  EXPECT_EQ(f.desktop.FocusedTextBox(), &f.first);
}

TEST(TextInput, TextBoxesLieAboveDrawnControlsAddedBeforeThem) {
  Fixture f;
  EXPECT_EQ(f.form.HitTest({1500, 1200}), &f.first);
  EXPECT_EQ(f.form.HitTest({500, 500}), &f.under);
}

TEST(SdlKeys, MapsLayoutKeysToTheToolkitsKeys) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  const Case cases[] = {
      {SDLK_a, Key::A},
      {SDLK_v, Key::V},
      {SDLK_z, Key::Z},
      {SDLK_0, Key::Digit0},
      {SDLK_9, Key::Digit9},
      {SDLK_F1, Key::F1},
      {SDLK_F12, Key::F12},
      {SDLK_LEFT, Key::Left},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},
      {SDLK_KP_ENTER, Key::Return},
      {SDLK_RETURN, Key::Return},
      {0xF6, Key::Unknown},  // ö on a Hungarian keyboard: it arrives as text
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyFromSdl(c.code), c.key) << c.code;
  EXPECT_EQ(ModifiersFromSdl(KMOD_RCTRL | KMOD_LSHIFT),
            (Modifiers{.shift = true, .ctrl = true, .alt = false}));
}

}  // namespace
}  // namespace tallerion
