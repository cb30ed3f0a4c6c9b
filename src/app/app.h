#pragma once

#include <filesystem>
#include <memory>

#include "app/random_source.h"
#include "media/sound.h"
#include "media/sound_output.h"
#include "media/speech_output.h"
#include "media/voice.h"
#include "questions/question_set.h"
#include "state/state_files.h"
#include "toolkit/desktop.h"
#include "toolkit/event_loop.h"
#include "toolkit/platform.h"

namespace tallerion {

namespace classvote {
class ClassRoom;
}

namespace screens {
class Form1;
class Form2;
class Form3;
class Form4;
class Form6;
class Form7;
class Form8;
class Form9;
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
  screens::Form6& Form6();
  screens::Form7& Form7();
  screens::Form8& Form8();
  screens::Form9& Form9();

  // Starts the program: the main menu's load step.
  void Start();
  // The top-level loop; returns only when no input can come again (end of a test script).
  void Run();
  // Ends the program at once, from however deep a wait.
  [[noreturn]] void EndProgram();

  void Wait(float seconds);

  StateFiles& State() { return state_; }
  Sound& Audio() { return sound_; }
  // The read-aloud voice: off, and silent, until the player turns it on.
  Voice& ReadAloud() { return voice_; }
  // The real synthesiser in the game, a recording one in tests.
  void UseSpeechOutput(SpeechOutput& output) { voice_.UseOutput(output); }
  Desktop& Screens() { return desktop_; }
  EventLoop& Loop() { return loop_; }
  Platform& GetPlatform() { return platform_; }
  // The program's one generator of uniform reals in [0, 1).
  RandomSource& Random() { return *random_; }
  // Tests and tools put a generator of their own in its place.
  void UseRandomSource(RandomSource& source) { random_ = &source; }

  // The question set every game draws from: the built-in bank until the player chooses one.
  const QuestionSet& Questions() const { return questions_; }
  // Only between games: at start, or from the menu.
  void UseQuestions(QuestionSet questions) { questions_ = std::move(questions); }

  // The class's phones, when the class vote is on (before Start); nothing otherwise.
  classvote::ClassRoom* ClassVote() { return class_room_; }
  void UseClassVote(classvote::ClassRoom& room) { class_room_ = &room; }
  // Brings the count of phones on the screens up to date.
  void ShowPhonesJoined();
  // A new number for each vote on the phones.
  int NewPollNumber() { return ++polls_; }

 private:
  template <class T>
  T& Touch(std::unique_ptr<T>& slot);

  Platform& platform_;
  Desktop desktop_;
  EventLoop loop_;
  StateFiles state_;
  Sound sound_;
  SilentSpeechOutput silent_speech_;
  Voice voice_{silent_speech_};
  ClockSeededRandom clock_random_;
  RandomSource* random_ = &clock_random_;
  QuestionSet questions_;
  classvote::ClassRoom* class_room_ = nullptr;
  int polls_ = 0;
  std::unique_ptr<screens::Form1> form1_;
  std::unique_ptr<screens::Form2> form2_;
  std::unique_ptr<screens::Form3> form3_;
  std::unique_ptr<screens::Form4> form4_;
  std::unique_ptr<screens::Form6> form6_;
  std::unique_ptr<screens::Form7> form7_;
  std::unique_ptr<screens::Form8> form8_;
  std::unique_ptr<screens::Form9> form9_;
};

}  // namespace tallerion
