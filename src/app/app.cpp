#include "app/app.h"

#include <type_traits>

#include "app/program_exit.h"
#include "classvote/class_room.h"
#include "media/wait.h"
#include "screens/class_vote_panel.h"
#include "screens/continue_screen.h"
#include "screens/game_screen.h"
#include "screens/keyboard_play.h"
#include "screens/main_menu.h"
#include "screens/menu_question_set.h"
#include "screens/name_entry.h"
#include "screens/prize_screen.h"
#include "screens/read_aloud.h"
#include "screens/rules_first_page.h"
#include "screens/rules_second_page.h"
#include "screens/wrong_answer_screen.h"

namespace tallerion {

App::App(Platform& platform, SoundOutput& sound_output, std::filesystem::path game_directory)
    : platform_(platform),
      loop_(platform, desktop_),
      state_(std::move(game_directory)),
      sound_(sound_output, platform) {
  loop_.onClose = [this] { Form1().CloseProgram(); };
  loop_.onDrop = [this](const std::string& path) { screens::DropQuestionSet(*this, path); };
  loop_.onChooserAnswer = [this](const std::string& path) {
    screens::ChooserAnswered(*this, path);
  };
  loop_.onNoChooser = [this] { screens::ChooserMissing(*this); };
  loop_.onWake = [this] { ShowPhonesJoined(); };
  screens::BindProgramKeys(*this);
  screens::BindReadAloud(*this);
}

App::~App() = default;

template <class T>
T& App::Touch(std::unique_ptr<T>& slot) {
  if (!slot) {
    // Stored before its load step runs, so a touch from inside that step finds the same form.
    slot = std::make_unique<T>(*this);
    desktop_.Register(*slot);
    screens::BindKeys(*slot);
    // The class vote's panel goes on the screens it shows on before they are first seen.
    if constexpr (std::is_same_v<T, screens::Form1> || std::is_same_v<T, screens::Form6>) {
      if (class_room_ != nullptr)
        screens::AddClassVotePanel(*slot, *class_room_);
    }
    if constexpr (requires { slot->Load(); })
      slot->Load();
  }
  return *slot;
}

screens::Form1& App::Form1() {
  return Touch(form1_);
}

screens::Form6& App::Form6() {
  return Touch(form6_);
}

screens::Form7& App::Form7() {
  return Touch(form7_);
}

screens::Form8& App::Form8() {
  return Touch(form8_);
}

screens::Form9& App::Form9() {
  return Touch(form9_);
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

void App::ShowPhonesJoined() {
  if (class_room_ == nullptr)
    return;
  // Only screens that exist: a wake never creates one.
  if (form1_)
    screens::ShowPhonesJoined(*form1_, class_room_->Joined());
  if (form6_)
    screens::ShowPhonesJoined(*form6_, class_room_->Joined());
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

}  // namespace tallerion
