#include <gtest/gtest.h>

#include <SDL.h>

#include <utility>
#include <vector>

#include "support/temp_dir.h"
#include "support/virtual_controller.h"
#include "toolkit/gamepads.h"
#include "toolkit/pad_direction.h"
#include "toolkit/pad_plug_watch.h"
#include "toolkit/sdl_platform.h"

namespace tallerion {
namespace {

using testing::DrainPads;
using testing::VirtualController;

// A stick's path, one place after another, and the direction held after each.
TEST(StickDirection, OnePushIsOneDirectionOutsideTheDeadZone) {
  struct Step {
    int x, y;
    Key held;
  };
  struct Case {
    const char* name;
    std::vector<Step> path;
  };
  const Case cases[] = {
      {"resting off centre", {{3000, -4000, Key::Unknown}, {-12000, 8000, Key::Unknown}}},
      {"each way",
       {{20000, 0, Key::Right},
        {0, 0, Key::Unknown},
        {-20000, 0, Key::Left},
        {0, 0, Key::Unknown},
        {0, -20000, Key::Up},
        {0, 0, Key::Unknown},
        {0, 32767, Key::Down}}},
      {"the axis pushed further wins", {{17000, -25000, Key::Up}}},
      {"easing back is the same push until well inside",
       {{0, 30000, Key::Down},
        {0, 12000, Key::Down},
        {0, 9500, Key::Down},
        {0, 20000, Key::Down},
        {0, 8000, Key::Unknown},
        {0, 20000, Key::Down}}},
      {"a wobble across the diagonal stays one push",
       {{20000, 0, Key::Right}, {17000, 19000, Key::Right}, {10000, 25000, Key::Down}}},
      {"straight over to the other side", {{-30000, 0, Key::Left}, {30000, 0, Key::Right}}},
  };
  for (const Case& c : cases) {
    StickDirection stick;
    int i = 0;
    for (const Step& step : c.path) {
      EXPECT_EQ(stick.Follow(step.x, step.y), step.held) << c.name << ", step " << i;
      ++i;
    }
  }
}

TEST(PadRepeat, AHeldDirectionRepeatsAfterAPauseAndStopsWhenLetGo) {
  PadRepeat repeat;
  EXPECT_FALSE(repeat.Next());
  repeat.Press(Key::Down, 10.0);
  EXPECT_DOUBLE_EQ(*repeat.Next(), 10.0 + PadRepeat::kDelay);
  EXPECT_FALSE(repeat.Due(10.0 + PadRepeat::kDelay - 0.01));
  EXPECT_EQ(repeat.Due(10.0 + PadRepeat::kDelay), Key::Down);
  EXPECT_DOUBLE_EQ(*repeat.Next(), 10.0 + PadRepeat::kDelay + PadRepeat::kInterval);
  EXPECT_FALSE(repeat.Due(10.0 + PadRepeat::kDelay + 0.01)) << "once per interval";
  // A wait that woke late moves once, and the next move keeps the pace.
  EXPECT_EQ(repeat.Due(13.0), Key::Down);
  EXPECT_FALSE(repeat.Due(13.0));
  EXPECT_GT(*repeat.Next(), 13.0);
  EXPECT_LE(*repeat.Next(), 13.0 + PadRepeat::kInterval);
  repeat.Release(Key::Up);  // another direction: still held
  EXPECT_TRUE(repeat.Next());
  repeat.Release(Key::Down);
  EXPECT_FALSE(repeat.Next());
  EXPECT_FALSE(repeat.Due(100.0));
}

// SDL's controller system on its own, without video; the pads of each test are its own.
class Gamepad : public ::testing::Test {
 protected:
  Gamepads pads;
  VirtualController pad;
  double now = 0;
  // Real pads of the machine, if any: counted, never pressed.
  const int others = [this] {
    Keys();
    return pads.Count();
  }();

  std::vector<Key> Keys() {
    std::vector<Key> keys;
    for (const InputEvent& e : DrainPads(pads, now)) {
      EXPECT_EQ(e.type, InputEvent::Type::KeyDown);
      EXPECT_FALSE(e.repeat);
      keys.push_back(e.key);
    }
    return keys;
  }
  std::vector<Key> Press(SDL_GameControllerButton button) {
    pad.SetButton(button, true);
    std::vector<Key> keys = Keys();
    pad.SetButton(button, false);
    const std::vector<Key> after = Keys();
    keys.insert(keys.end(), after.begin(), after.end());
    return keys;
  }
  // The repeats a wait until `until` would give, waking when the pads ask.
  std::vector<double> RepeatsUntil(double until) {
    std::vector<double> at;
    while (pads.NextRepeat() && *pads.NextRepeat() <= until) {
      now = *pads.NextRepeat();
      if (const auto key = pads.Repeat(now)) {
        EXPECT_TRUE(key->repeat);
        at.push_back(now);
      }
    }
    now = until;
    return at;
  }
};

TEST_F(Gamepad, EachButtonIsTheKeyAKeyboardPlayerPresses) {
  pad.PlugIn();
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(pads.Count(), others + 1);
  const std::pair<SDL_GameControllerButton, std::vector<Key>> cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {Key::Up}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Key::Down}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Key::Left}},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Key::Right}},
      {SDL_CONTROLLER_BUTTON_A, {Key::Return}},
      {SDL_CONTROLLER_BUTTON_B, {Key::Escape}},
      {SDL_CONTROLLER_BUTTON_START, {Key::PadStart}},
      {SDL_CONTROLLER_BUTTON_Y, {Key::PadNorth}},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {Key::PadLeftShoulder}},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {Key::PadRightShoulder}},
      // Buttons with no part in the game press nothing.
      {SDL_CONTROLLER_BUTTON_X, {}},
      {SDL_CONTROLLER_BUTTON_BACK, {}},
      {SDL_CONTROLLER_BUTTON_GUIDE, {}},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, {}},
  };
  for (const auto& [button, keys] : cases)
    EXPECT_EQ(Press(button), keys) << SDL_GameControllerGetStringForButton(button);
}

TEST_F(Gamepad, TheStickMovesOncePerPushOutsideItsDeadZone) {
  pad.PlugIn();
  Keys();
  const std::pair<std::pair<int, int>, std::vector<Key>> path[] = {
      {{4000, 3000}, {}},         // a stick at rest is never quite centred
      {{0, 20000}, {Key::Down}},  // pushed
      {{0, 32767}, {}},           // further, the same push
      {{0, 12000}, {}},           // easing back, still the same push
      {{0, 0}, {}},
      {{0, 20000}, {Key::Down}},  // the next push
      {{-25000, 0}, {Key::Left}},
      {{0, -25000}, {Key::Up}},
      {{0, 0}, {}},
  };
  for (const auto& [place, keys] : path) {
    pad.SetStick(place.first, place.second);
    EXPECT_EQ(Keys(), keys) << place.first << ", " << place.second;
  }
  // The right stick and the triggers move nothing.
  pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, 30000);
  pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  EXPECT_TRUE(Keys().empty());
}

TEST_F(Gamepad, AHeldDirectionRepeatsLikeAHeldKeyUntilLetGo) {
  pad.PlugIn();
  Keys();
  now = 5;
  pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_EQ(Keys(), std::vector<Key>{Key::Down});
  const std::vector<double> d_pad = RepeatsUntil(6);
  ASSERT_FALSE(d_pad.empty());
  EXPECT_DOUBLE_EQ(d_pad.front(), 5 + PadRepeat::kDelay);
  EXPECT_EQ(d_pad.size(), 4u);  // 5.5, 5.65, 5.8, 5.95
  pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  EXPECT_TRUE(Keys().empty());
  EXPECT_TRUE(RepeatsUntil(20).empty());
  // The stick held the same way.
  pad.SetStick(0, -30000);
  EXPECT_EQ(Keys(), std::vector<Key>{Key::Up});
  EXPECT_EQ(RepeatsUntil(21).size(), 4u);
  pad.SetStick(0, 0);
  Keys();
  EXPECT_TRUE(RepeatsUntil(40).empty());
  // A button that only clicks does not repeat, however long it is held.
  pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Keys(), std::vector<Key>{Key::Return});
  EXPECT_TRUE(RepeatsUntil(60).empty());
  pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
  Keys();
}

TEST_F(Gamepad, PulledOutAndPluggedInAgainWhileRunning) {
  EXPECT_EQ(pads.Count(), others);
  pad.PlugIn();
  Keys();
  ASSERT_EQ(pads.Count(), others + 1);
  // Pulled out with a direction held: it stops moving at once, and nothing else is pressed.
  pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(Keys(), std::vector<Key>{Key::Right});
  pad.PullOut();
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(pads.Count(), others);
  EXPECT_FALSE(pads.NextRepeat());
  EXPECT_TRUE(RepeatsUntil(30).empty());
  // Back in, as a new device: it works as before, without a held direction left over.
  pad.PlugIn();
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(pads.Count(), others + 1);
  EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_A), std::vector<Key>{Key::Return});
  EXPECT_FALSE(pads.NextRepeat());
  // Two pads at once: both play, and one pulled out leaves the other alone.
  VirtualController second;
  second.PlugIn();
  Keys();
  EXPECT_EQ(pads.Count(), others + 2);
  second.SetButton(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(Keys(), std::vector<Key>{Key::PadStart});
  second.PullOut();
  Keys();
  EXPECT_EQ(pads.Count(), others + 1);
  EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_B), std::vector<Key>{Key::Escape});
}

// A device node appearing in the device folder wakes SDL's wait, and the watch ends when asked.
TEST(PadPlugWatch, ADeviceComingWakesTheWait) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  const Uint32 wake = SDL_RegisterEvents(1);
  ASSERT_NE(wake, static_cast<Uint32>(-1));
  testing::TempDir devices;
  {
    PadPlugWatch watch(wake, devices.path());
    ASSERT_TRUE(watch.Watching());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    devices.Put("event7", "");
    // One generous deadline: the thread is woken by the kernel, however busy the machine.
    bool woken = false;
    SDL_Event event;
    while (!woken && SDL_WaitEventTimeout(&event, 30000) != 0)
      woken = event.type == wake;
    EXPECT_TRUE(woken);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The game's own platform, on SDL's dummy video driver (no display): a pad's buttons come out of
// its wait as keys, a held direction wakes the wait to repeat, and a pad pulled out leaves it
// waiting for real input again.
TEST(SdlPlatformPad, ThePlatformsWaitGivesThePadsKeys) {
  ASSERT_EQ(setenv("SDL_VIDEODRIVER", "dummy", 1), 0);
  // SDL hands a pad's input only to a program whose window has the keyboard, which no window of
  // the dummy driver ever gets.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  {
    SdlPlatform platform("pad", std::filesystem::path(TALLERION_GAME_DIR) / "pictures", {}, false);
    VirtualController pad;
    pad.PlugIn();
    // The next key, past the window's own news; one generous deadline.
    const auto next_key = [&platform](double within) -> std::optional<InputEvent> {
      const double deadline = platform.Now() + within;
      while (const auto event = platform.NextEvent(deadline)) {
        if (event->type == InputEvent::Type::KeyDown)
          return event;
      }
      return std::nullopt;
    };
    // The news of the pad, already queued, is taken before anything is pressed on it.
    EXPECT_FALSE(next_key(0.2));
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    auto key = next_key(30);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, Key::Return);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    const double pushed = platform.Now();
    key = next_key(30);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, Key::Up);
    EXPECT_FALSE(key->repeat);
    key = next_key(30);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, Key::Up);
    EXPECT_TRUE(key->repeat);
    EXPECT_GE(platform.Now(), pushed + PadRepeat::kDelay);
    // Pulled out while held: the repeats stop with it.
    pad.PullOut();
    EXPECT_FALSE(next_key(4 * PadRepeat::kInterval + PadRepeat::kDelay));
  }
  unsetenv("SDL_VIDEODRIVER");
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

}  // namespace
}  // namespace tallerion
