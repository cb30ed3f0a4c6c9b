#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "media/hungarian_numbers.h"
#include "media/recording_speech_output.h"
#include "media/spoken_text.h"
#include "screens/game_screen.h"

namespace tallerion {

inline void PrintTo(const RecordingSpeechOutput::Entry& e, std::ostream* out) {
  *out << "{" << e.at << " " << e.op << " " << e.text << "}";
}

namespace {

using testing::GameFixture;

// A game with the voice logged instead of heard.
struct SpokenGame : GameFixture {
  RecordingSpeechOutput speech{platform};
  SpokenGame() { app.UseSpeechOutput(speech); }
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

// A player who cannot see the screen: every move answers the last thing the voice said. It
// listens four times a second; what it does while it waits for a text is `meanwhile`.
struct Listener {
  struct Step {
    std::function<bool(const std::string& said)> heard;
    std::function<void(double t)> act;
    std::function<void(double t)> meanwhile = nullptr;
  };
  std::vector<Step> steps;
  std::size_t next = 0;
  std::size_t heard = 0;  // utterances listened to

  void Listen(SpokenGame& game, double from, double to) {
    for (double t = from; t < to; t += 0.25)
      game.platform.ProbeAt(t, [this, &game, t] { Look(game, t); });
    game.platform.StopAt(to);
  }

 private:
  void Look(SpokenGame& game, double t) {
    if (next == steps.size())
      return;
    const std::vector<std::string> said = game.speech.Said();
    const bool fresh = said.size() > heard;
    heard = said.size();
    if (fresh && steps[next].heard(said.back())) {
      steps[next++].act(t);
      return;
    }
    if (steps[next].meanwhile)
      steps[next].meanwhile(t);
  }
};

std::function<bool(const std::string&)> Is(std::string text) {
  return [text](const std::string& said) { return said == text; };
}
std::function<bool(const std::string&)> Begins(std::string text) {
  return [text](const std::string& said) { return StartsWith(said, text); };
}

// The question and its options as the screen shows them, in the words the voice says.
std::string QuestionShown(SpokenGame& game) {
  screens::Form6& form = game.app.Form6();
  std::string shown = form.Label6.Caption();
  const char* letters[] = {"A", "B", "C", "D"};
  for (int option = 0; option < 4; ++option) {
    shown += std::string(option == 0 ? " " : ", ") + letters[option] + ": " +
             form.TextLabel(option).Caption();
  }
  return SpokenText(shown + ".");
}

// From the menu to a result by keys and ears alone: the voice is turned on with O, the music
// muted with M, the rules read, a name typed, and a game played with the three lifelines, a
// right and a wrong answer. The spoken texts come in order, each screen's after the voice of
// the one before was stopped.
TEST(ReadAloud, AWholeGameByKeysAndVoiceAlone) {
  SpokenGame game;
  game.NextDrawIsSlot12();
  game.platform.KeyAt(0.5, Key::O);
  const auto key = [&game](Key k) { return [&game, k](double t) { game.platform.KeyAt(t, k); }; };
  const auto type = [&game](const char* text) {
    return [&game, text](double t) { game.platform.TypeAt(t, text); };
  };
  // The game screen's music says it is there: Enter on it asks for the next question, and does
  // nothing until "Következő" can be pressed. (Tab would find only "Kilépés" until then.)
  const auto enter_on_game_screen = [&game](double t) {
    const Form* front = game.app.Screens().Front();
    if (front != nullptr && front->Name() == "Form6" && front->Enabled())
      game.platform.KeyAt(t, Key::Return);
  };
  std::vector<std::string> questions;
  std::optional<std::string> phone_expected;
  std::string poll_shown;
  char correct = '?';
  const auto remember_question = [&game, &questions] { questions.push_back(QuestionShown(game)); };

  Listener player;
  player.steps = {
      {Is("Felolvasás bekapcsolva."),
       [&](double t) {
         game.platform.KeyAt(t, Key::M);  // only the voice from here on
         game.platform.KeyAt(t, Key::Down);
       }},
      {Is("Új játék"), key(Key::Down)},
      {Is("Játékmenetről"), key(Key::Return)},
      {Begins("TALLERION A Tallerion"), key(Key::Right)},
      {Begins("TALLERION A kérdések"), key(Key::Tab)},
      {Is("Vissza a menübe"), key(Key::Return)},
      {Is("Név megadása"), key(Key::Return), key(Key::Down)},
      {Is("Név megadása:"), type("Á")},
      {Is("Á"), type("g")},
      {Is("g"), type("i")},
      {Is("i"), key(Key::Return)},
      {Is("Új játék"), key(Key::Return), key(Key::Up)},
      {Begins(SpokenText(game.app.Questions().Slot(1, 12).question)),
       [&](double t) {
         remember_question();
         correct = game.StateFile("jovalasz.xxx").at(0);
         game.platform.KeyAt(t, Key::I);  // once more, please
       },
       enter_on_game_screen},
      {[&](const std::string& said) { return said == questions.back(); }, key(Key::T)},
      {Begins("A telefonos segítő"),
       [&](double t) {
         screens::Form6& form = game.app.Form6();
         // The option the screen marks in the friend's blue is the one said.
         for (int option = 0; option < 4; ++option) {
           if (form.TextLabel(option).BackColor() == Rgb(0, 147, 221)) {
             phone_expected = "A telefonos segítő szerint a helyes válasz: " +
                              SpokenText(std::string(1, static_cast<char>('A' + option)) + ": " +
                                         form.TextLabel(option).Caption()) +
                              ".";
           }
         }
         game.platform.KeyAt(t, Key::K);
       }},
      {Begins("A közönség szavazata"),
       [&](double t) {
         screens::Form6& form = game.app.Form6();
         const Label* shares[] = {&form.Label30, &form.Label31, &form.Label32, &form.Label33};
         for (int option = 0; option < 4; ++option) {
           poll_shown += std::string(option == 0 ? "A közönség szavazata: " : ", ") +
                         static_cast<char>('A' + option) + ": " + shares[option]->Caption();
         }
         game.platform.KeyAt(t, static_cast<Key>(static_cast<int>(Key::A) + (correct - 'A')));
       }},
      {Is("Helyes válasz!"), [](double) {}},
      {Begins("Nyereménye:"), key(Key::Return)},
      // "Következő" is there at once after "Tovább": Tab finds it.
      {Is("Következő"), key(Key::Return), key(Key::Tab)},
      {[&](const std::string& said) { return said.find(" A: ") != std::string::npos; },
       [&](double t) {
         remember_question();
         correct = game.StateFile("jovalasz.xxx").at(0);
         game.platform.KeyAt(t, correct == 'A' ? Key::B : Key::A);
       }},
      {Begins("Rossz válasz."), [](double) {}},
      {Begins("Sajnos"), key(Key::Return)},
  };
  player.Listen(game, 0.75, 400);
  EXPECT_FALSE(game.StartAndRun());
  ASSERT_EQ(player.next, player.steps.size()) << "the player got stuck after step " << player.next;

  ASSERT_EQ(questions.size(), 2u);
  ASSERT_TRUE(phone_expected.has_value());
  const std::vector<std::string> said = game.speech.Said();
  ASSERT_GE(said.size(), 23u);
  const std::vector<std::string> expected = {
      "Felolvasás bekapcsolva.",
      "Új játék",
      "Játékmenetről",
      said[3],  // the first rules page, checked below
      said[4],  // the second
      "Vissza a menübe",
      "Név megadása",
      "Név megadása:",
      "Á",
      "g",
      "i",
      "Játékmenetről",
      "Új játék",
      questions[0],
      questions[0],
      said[15],  // the telephone, checked below
      SpokenText(poll_shown + "."),
      "Helyes válasz!",
      "Nyereménye: ötezer forint",
      "Következő",
      questions[1],
      said[21],  // the result, checked below
      "Sajnos rossz választ adott a kérdésre! Nyereménye: nulla forint",
  };
  EXPECT_EQ(said, expected);
  EXPECT_EQ(said[3],
            "TALLERION A Tallerion az ország legizgalmasabb és legnépszerűbb kvízjátéka, amelyben "
            "akár negyven millió forintot is megnyerhet! A negyven millió forint megnyeréséhez "
            "tizenöt kérdésre kell helyesen válaszolni. A tizenöt kérdés komoly kihívást jelent, "
            "melyek fokozatosan nehezednek. A játékosok gondolkodási ideje nincs korlátozva. A "
            "válaszadó játékos minden kérdésnél igénybe veheti a következő könnyítések "
            "valamelyikét (egy kérdésen belül akár többet is): egy. A négy lehetséges válasz "
            "közül kettőt kiveszünk a kalapból, így a játékos esélye ötven százalékra emelkedik. "
            "kettő. A játékos bármelyik ismerősét segítségül hívhatja telefonon, hogy együtt "
            "oldják meg a feladatot. három. A versenyző igénybe veheti a közönség segítségét is, "
            "mégpedig úgy, hogy a négy lehetséges választ szavazásra bocsátja köztük.");
  EXPECT_TRUE(StartsWith(said[4], "TALLERION A kérdések nehézségi szintje")) << said[4];
  EXPECT_EQ(said[4].find_first_of("0123456789<>"), std::string::npos) << said[4];
  EXPECT_EQ(said[15], *phone_expected);
  EXPECT_EQ(said[21], "Rossz válasz. A helyes válasz: " +
                          SpokenText(std::string(1, correct) + ": " +
                                     game.app.Form6().TextLabel(correct - 'A').Caption()) +
                          ".");
  EXPECT_EQ(said[16].find('%'), std::string::npos) << "shares said in words: " << said[16];

  // Each screen's texts come after the voice of the screen before was stopped.
  const auto& log = game.speech.Log();
  for (std::size_t i = 0; i < log.size(); ++i) {
    const std::string& text = log[i].text;
    if (StartsWith(text, "TALLERION") || StartsWith(text, "Nyereménye") ||
        StartsWith(text, "Sajnos") || text == "Név megadása:") {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(log[i - 1].op, "stop") << text;
      EXPECT_EQ(log[i - 1].at, log[i].at) << text;
    }
  }
  EXPECT_TRUE(game.sound.Muted()) << "M muted the sound, and the voice went on";
  EXPECT_EQ(game.app.Screens().Front()->Name(), "Form1");
}

// The voice stops as its screen is left: the player walks the highlight up from the options,
// each said with its text, to "Kilépés", and the menu comes back silent.
TEST(ReadAloud, SpeechStopsWhenItsScreenIsLeft) {
  SpokenGame game;
  game.NextDrawIsSlot12();
  game.app.ReadAloud().SetOn(true);
  game.platform.KeyAt(1, Key::Down);  // Új játék
  game.platform.KeyAt(1.5, Key::Return);
  game.platform.KeyAt(15, Key::Return);  // Következő, once the game screen is there
  bool asked = false;
  for (double t = 15; t < 30; t += 0.25) {
    game.platform.ProbeAt(t, [&game, &asked, t] {
      const std::vector<std::string> said = game.speech.Said();
      asked = asked || said.back().find(" A: ") != std::string::npos;
      if (!asked || game.app.Screens().Front()->Name() != "Form6")
        return;
      game.platform.KeyAt(t, said.back() == "Kilépés" ? Key::Return : Key::Up);
    });
  }
  game.platform.StopAt(40);
  EXPECT_FALSE(game.StartAndRun());
  ASSERT_TRUE(asked) << "the question was read";
  const QuestionSlot& question = game.app.Questions().Slot(1, 12);
  const std::vector<std::string> said = game.speech.Said();
  ASSERT_GE(said.size(), 5u);
  const std::vector<std::string> walked(said.end() - 5, said.end());
  EXPECT_EQ(walked, (std::vector<std::string>{SpokenText("D: " + std::string(question.options[3])),
                                              SpokenText("C: " + std::string(question.options[2])),
                                              SpokenText("B: " + std::string(question.options[1])),
                                              SpokenText("A: " + std::string(question.options[0])),
                                              "Kilépés"}));
  EXPECT_EQ(game.speech.Log().back().op, "stop") << "the menu came back and the voice fell silent";
  EXPECT_EQ(game.app.Screens().Front()->Name(), "Form1");
}

// O turns the voice off and on at any screen; off, nothing is said at all.
TEST(ReadAloud, OTurnsTheVoiceOffAndOn) {
  SpokenGame game;
  game.platform.KeyAt(1, Key::Down);
  game.platform.KeyAt(2, Key::O);
  game.platform.KeyAt(3, Key::Down);
  game.platform.KeyAt(4, Key::O);
  game.platform.KeyAt(5, Key::Down);
  game.platform.KeyAt(6, Key::O, {}, true);  // held: no change
  game.platform.StopAt(10);
  EXPECT_FALSE(game.StartAndRun());
  EXPECT_EQ(game.speech.Said(),
            (std::vector<std::string>{"Felolvasás bekapcsolva.", "Játékmenetről"}));
  EXPECT_EQ(game.speech.Log().back().op, "stop");
}

}  // namespace
}  // namespace tallerion
