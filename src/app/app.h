#pragma once

#include <filesystem>
#include <memory>
#include <random>

#include "media/sound.h"
#include "media/sound_output.h"
#include "state/state_files.h"
#include "toolkit/desktop.h"
#include "toolkit/event_loop.h"
#include "toolkit/platform.h"

namespace tallerion {

namespace screens {
class Form1;
class Form2;
class Form3;
class Form4;
}  // namespace screens

// The context every operation of the game gets: the screens, the state files, sound, the clock
// and the random generator. Screens are created the first time they are touched, through their
// accessor, and their load step runs then.
class App {
 public:
  App(Platform& platform, SoundOutput& sound_output, std::filesystem::path game_directory);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  screens::Form1& Form1();
  screens::Form2& Form2();
  screens::Form3& Form3();
  screens::Form4& Form4();

  // Starts the program: the main menu's load step.
  void Start();
  // The top-level loop; returns only when no input can come again (end of a test script).
  void Run();
  // Ends the program at once, from however deep a wait.
  [[noreturn]] void EndProgram();

  void Wait(float seconds);

  StateFiles& State() { return state_; }
  Sound& Audio() { return sound_; }
  Desktop& Screens() { return desktop_; }
  EventLoop& Loop() { return loop_; }
  Platform& GetPlatform() { return platform_; }
  std::mt19937_64& Random() { return random_; }
  // Seeds from the high-resolution clock, so quick reseeds still differ.
  void SeedRandomFromClock();

 private:
  template <class T>
  T& Touch(std::unique_ptr<T>& slot);

  Platform& platform_;
  Desktop desktop_;
  EventLoop loop_;
  StateFiles state_;
  Sound sound_;
  std::mt19937_64 random_;
  std::unique_ptr<screens::Form1> form1_;
  std::unique_ptr<screens::Form2> form2_;
  std::unique_ptr<screens::Form3> form3_;
  std::unique_ptr<screens::Form4> form4_;
};

}  // namespace tallerion
