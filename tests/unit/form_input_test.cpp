#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/desktop.h"
#include "toolkit/event_loop.h"
#include "toolkit/headless_platform.h"

namespace tallerion {
namespace {

// A form with overlapping controls and a log of which handler ran.
struct Fixture {
  Desktop desktop;
  Form form{"FormT", "T"};
  std::vector<std::string> log;

  Fixture() {
    desktop.Register(form);
    Label& over = form.Add(LabelSpec{.name = "Over", .box = {100, 100, 200, 200}});
    form.Add(LabelSpec{.name = "Under", .box = {0, 0, 1000, 1000}});
    form.Add(LineSpec{.name = "Line1", .from = {0, 500}, .to = {1000, 500}, .width_pixels = 3});
    form.Add(ShapeSpec{.name = "Shape1", .box = {400, 400, 300, 300}, .filled = true});
    Command& button = form.Add(CommandSpec{.name = "Command1", .box = {150, 150, 100, 100}});
    form.Add(ImageSpec{.name = "Hidden", .box = {0, 0, 9600, 7200}, .visible = false});
    for (Control* c :
         {static_cast<Control*>(&over), form.Find("Under"), static_cast<Control*>(&button)}) {
      c->onClick = [this, c] { log.push_back("click " + c->Name()); };
      c->onMouseMove = [this, c] { log.push_back("move " + c->Name()); };
    }
    form.onClick = [this] { log.push_back("click form"); };
    form.onMouseMove = [this] { log.push_back("move form"); };
    form.Show();
  }

  void Press(InputEvent::Type type, Point at) { desktop.Dispatch({type, at}); }
  void Click(Point at) {
    Press(InputEvent::Type::MouseDown, at);
    Press(InputEvent::Type::MouseUp, at);
  }
};

TEST(FormInput, FrontmostControlUnderThePointerTakesTheEvent) {
  struct Case {
    Point at;
    const char* expected;
  };
  const Case cases[] = {
      {{200, 200}, "click Command1"},  // a button lies above the label added before it
      {{110, 110}, "click Over"},     {{50, 50}, "click Under"},
      {{500, 500}, "click Under"},  // lines and shapes let the mouse through
      {{5000, 5000}, "click form"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Click(c.at);
    EXPECT_EQ(f.log, std::vector<std::string>{c.expected}) << c.at.x << "," << c.at.y;
  }
}

TEST(FormInput, DisabledControlSwallowsItsEvents) {
  Fixture f;
  f.form.Find("Over")->SetEnabled(false);
  f.Click({110, 110});
  f.Press(InputEvent::Type::MouseMove, {110, 110});
  EXPECT_TRUE(f.log.empty());
}

TEST(FormInput, ClickNeedsPressAndReleaseOnTheSameControl) {
  Fixture f;
  f.Press(InputEvent::Type::MouseDown, {110, 110});
  f.Press(InputEvent::Type::MouseUp, {50, 50});
  f.Press(InputEvent::Type::MouseUp, {110, 110});  // a release without its press
  EXPECT_TRUE(f.log.empty());
}

TEST(FormInput, OnlyTheFrontFormGetsInputAndOnlyWhileEnabled) {
  Fixture f;
  Form other("FormU", "U");
  f.desktop.Register(other);
  bool other_clicked = false;
  other.onClick = [&] { other_clicked = true; };
  other.Show();
  EXPECT_EQ(f.desktop.Front(), &other);
  f.Click({50, 50});
  EXPECT_TRUE(other_clicked);
  EXPECT_TRUE(f.log.empty());

  other.Hide();
  EXPECT_EQ(f.desktop.Front(), &f.form);
  f.form.SetEnabled(false);
  f.Click({50, 50});
  f.Press(InputEvent::Type::MouseMove, {50, 50});
  EXPECT_TRUE(f.log.empty());
  f.form.SetEnabled(true);
  f.Press(InputEvent::Type::MouseMove, {50, 50});
  EXPECT_EQ(f.log, std::vector<std::string>{"move Under"});
}

TEST(FormInput, ChangesToAVisibleFormAskForAPaint) {
  Fixture f;
  const auto before = f.desktop.Revision();
  static_cast<Label*>(f.form.Find("Over"))->SetCaption("új");
  EXPECT_GT(f.desktop.Revision(), before);
}

}  // namespace
}  // namespace tallerion
