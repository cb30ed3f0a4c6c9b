#include <gtest/gtest.h>

#include "media/wait.h"
#include "toolkit/desktop.h"
#include "toolkit/event_loop.h"
#include "toolkit/headless_platform.h"

namespace tallerion {
namespace {

struct Ended {};

struct Fixture {
  HeadlessPlatform platform{100.0};
  Desktop desktop;
  EventLoop loop{platform, desktop};
  Form form{"FormT", "T"};
  Label& button = form.Add(LabelSpec{.name = "Button", .box = {0, 0, 1000, 1000}});

  Fixture() {
    desktop.Register(form);
    form.Show();
  }
};

TEST(Wait, ZeroOrLessReturnsAtOnceWithoutDispatching) {
  for (float seconds : {0.0f, -1.0f, -0.0f}) {
    Fixture f;
    int clicks = 0;
    f.button.onClick = [&] { ++clicks; };
    f.platform.ClickAt(100.0, "Button");  // due now
    Wait(f.loop, seconds);
    EXPECT_EQ(clicks, 0) << seconds;
    EXPECT_EQ(f.platform.Now(), 100.0) << seconds;
  }
}

TEST(Wait, DispatchesAClickBeforeItReturnsOnTime) {
  Fixture f;
  double clicked_at = -1;
  f.button.onClick = [&] { clicked_at = f.platform.Now(); };
  f.platform.ClickAt(101.0, "Button");
  Wait(f.loop, 3);
  EXPECT_EQ(clicked_at, 101.0);
  EXPECT_EQ(f.platform.Now(), 103.0);
}

TEST(Wait, NestedWaitInsideAHandlerAndTheOuterEndsWhenItsTimeHasPassed) {
  Fixture f;
  double inner_done = -1;
  f.button.onClick = [&] {
    Wait(f.loop, 5);
    inner_done = f.platform.Now();
  };
  f.platform.ClickAt(101.0, "Button");
  Wait(f.loop, 3);
  EXPECT_EQ(inner_done, 106.0);
  EXPECT_EQ(f.platform.Now(), 106.0) << "the outer wait returns as soon as it looks again";
}

TEST(Wait, AnExceptionFromAHandlerUnwindsEveryWait) {
  Fixture f;
  f.button.onClick = [&] {
    Wait(f.loop, 1);
    throw Ended{};
  };
  f.platform.ClickAt(101.0, "Button");
  EXPECT_THROW(Wait(f.loop, 10), Ended);
  EXPECT_EQ(f.platform.Now(), 102.0);
  EXPECT_EQ(f.loop.Depth(), 0);
}

TEST(Wait, SleepsInsteadOfSpinning) {
  Fixture f;
  Wait(f.loop, 4);
  // One sleep to the deadline: a busy wait would ask the platform over and over.
  EXPECT_LE(f.platform.Sleeps(), 2);
}

TEST(EventLoop, TopLevelTimerTicksOnlyOutsideHandlers) {
  Fixture f;
  std::vector<double> ticks;
  f.button.onClick = [&] { Wait(f.loop, 3.5); };
  f.platform.ClickAt(101.5, "Button");  // holds the timer from 101.5 to 105
  f.platform.MoveToAt(107.2, {5000, 5000});
  f.loop.SetTopLevelTimer(1.0, [&] {
    ticks.push_back(f.platform.Now());
    if (ticks.size() == 4)
      f.loop.ClearTopLevelTimer();
  });
  f.loop.Run();
  EXPECT_EQ(ticks, (std::vector<double>{101.0, 105.0, 106.0, 107.0}));
}

}  // namespace
}  // namespace tallerion
