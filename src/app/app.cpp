#include "app/app.h"

#include <chrono>

#include "app/program_exit.h"
#include "media/wait.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/rules_first_page.h"
#include "screens/rules_second_page.h"

namespace tallerion {

App::App(Platform& platform, SoundOutput& sound_output, std::filesystem::path game_directory)
    : platform_(platform),
      loop_(platform, desktop_),
      state_(std::move(game_directory)),
      sound_(sound_output, platform) {
  loop_.onClose = [this] { Form1().CloseProgram(); };
}

App::~App() = default;

template <class T>
T& App::Touch(std::unique_ptr<T>& slot) {
  if (!slot) {
    // Stored before its load step runs, so a touch from inside that step finds the same form.
    slot = std::make_unique<T>(*this);
    desktop_.Register(*slot);
    slot->Load();
  }
  return *slot;
}

screens::Form1& App::Form1() {
  return Touch(form1_);
}

screens::Form2& App::Form2() {
  return Touch(form2_);
}

screens::Form3& App::Form3() {
  return Touch(form3_);
}

screens::Form4& App::Form4() {
  return Touch(form4_);
}

void App::Start() {
  Form1();
}

void App::Run() {
  loop_.Run();
}

void App::EndProgram() {
  throw ProgramExit{};
}

void App::Wait(float seconds) {
  tallerion::Wait(loop_, seconds);
}

void App::SeedRandomFromClock() {
  random_.seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

}  // namespace tallerion
