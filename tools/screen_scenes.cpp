#include "screen_scenes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "screens/game_screen.h"
#include "screens/main_menu.h"

namespace tallerion::tools {

namespace {

// Virtual times of a scripted game: the new game is clicked at 1 and the game screen is ready
// at 8 (3 s of the entry's sound, 4 s of the screen's start); a question is asked at 10 and
// fully revealed at 15.
constexpr double kNewGameAt = 1;
constexpr double kQuestionAt = 10;
constexpr double kRevealedAt = 15.5;
constexpr double kAnswerAt = 16;
constexpr double kResultShown = 40;  // the longest answer: 10 s suspense, 9 s fanfare, 2 s more

void StartNewGame(App& app, HeadlessPlatform& platform, const SceneOptions& options) {
  platform.ClickAt(kNewGameAt, "Label1");
  // The level of the question: the progress count the next-question command reads.
  platform.ProbeAt(kQuestionAt - 0.5, [&app, level = options.level] {
    app.State().WriteStateFile("tart.ker", StateRecord::OfNumber(level - 1));
  });
}

void AskQuestion(App& app, HeadlessPlatform& platform, const SceneOptions& options) {
  StartNewGame(app, platform, options);
  platform.ClickAt(kQuestionAt, "Command1");
}

// The label to click for the correct option, or for a wrong one.
std::string OptionLabel(App& app, bool right) {
  const std::string correct =
      app.State().ReadStateFile("jovalasz.xxx").value_or(StateValue{}).AsText();
  const std::string letters = "ABCD";
  const auto at = letters.find(correct.empty() ? 'A' : correct[0]);
  const std::size_t option = right ? at : (at + 1) % 4;
  static constexpr const char* kLabels[] = {"Label1", "Label2", "Label4", "Label5"};
  return kLabels[option];
}

void Answer(App& app, HeadlessPlatform& platform, const SceneOptions& options, bool right) {
  AskQuestion(app, platform, options);
  platform.ProbeAt(kAnswerAt, [&app, &platform, right] {
    platform.ClickAt(kAnswerAt, OptionLabel(app, right));
  });
}

// The audience poll is asked once the question is open; its chart is complete 4 s later.
constexpr double kPollAt = 16;
constexpr double kPollDrawnAt = 20.5;

void UsePoll(App& app, HeadlessPlatform& platform, const SceneOptions& options) {
  AskQuestion(app, platform, options);
  platform.ClickAt(kPollAt, "Label26");
}

// All three lifelines on one question: two options gone, the friend's pick, a two-bar chart.
void UseEveryLifeline(App& app, HeadlessPlatform& platform, const SceneOptions& options) {
  AskQuestion(app, platform, options);
  platform.ClickAt(kPollAt, "Label28");
  platform.ClickAt(kPollAt + 1.5, "Label27");
  platform.ClickAt(kPollAt + 5, "Label26");
}

using Script = std::function<void(App&, HeadlessPlatform&, const SceneOptions&)>;

struct Scene {
  Script script;
  double until;
  // The screen to show; the one in front when empty. A screen keeps its look when it is
  // hidden, so this shows what a player saw before the game moved on.
  std::function<Form&(App&)> screen{};
};

const std::map<std::string, Scene, std::less<>>& Scenes() {
  static const std::map<std::string, Scene, std::less<>> scenes{
      {"Form1", {[](App&, HeadlessPlatform&, const SceneOptions&) {}, 0}},
      // The link under the entries clicked where the desktop has no file chooser: its hint.
      {"Form1:no-chooser",
       {[](App&, HeadlessPlatform& platform, const SceneOptions&) {
          platform.ClickAt(1, "QuestionSetLink");
        },
        2}},
      {"Form2",
       {[](App&, HeadlessPlatform& platform, const SceneOptions& options) {
          platform.ClickAt(kNewGameAt, "Label4");  // Név megadása: 3 s of jo.wav first
          if (!options.typed.empty())
            platform.TypeAt(kNewGameAt + 3.5, options.typed);
        },
        kNewGameAt + 4}},
      {"Form3",
       {[](App&, HeadlessPlatform& platform, const SceneOptions&) {
          platform.ClickAt(kNewGameAt, "Label2");  // Játékmenetről
        },
        kNewGameAt + 4}},
      {"Form4",
       {[](App&, HeadlessPlatform& platform, const SceneOptions&) {
          platform.ClickAt(kNewGameAt, "Label2");
          platform.ClickAt(kNewGameAt + 4, "Label1");  // Következő oldal >>>
        },
        kNewGameAt + 5}},
      {"Form6", {StartNewGame, kQuestionAt - 1}},
      {"Form6:question", {AskQuestion, kRevealedAt}},
      {"Form6:answered",
       {[](App& app, HeadlessPlatform& platform, const SceneOptions& options) {
          Answer(app, platform, options, false);
        },
        kResultShown, [](App& app) -> Form& { return app.Form6(); }}},
      {"Form7",
       {[](App& app, HeadlessPlatform& platform, const SceneOptions& options) {
          Answer(app, platform, options, true);
        },
        kResultShown}},
      {"Form8",
       {[](App& app, HeadlessPlatform& platform, const SceneOptions& options) {
          AskQuestion(app, platform, options);
          platform.ClickAt(kAnswerAt, "Command3");
        },
        kResultShown}},
      {"Form8:win",
       {[](App& app, HeadlessPlatform& platform, const SceneOptions&) {
          Answer(app, platform, {.level = 15}, true);  // the top question, whatever was asked
        },
        kResultShown}},
      {"Form9",
       {[](App& app, HeadlessPlatform& platform, const SceneOptions& options) {
          Answer(app, platform, options, false);
        },
        kResultShown}},
      {"Form6:poll", {UsePoll, kPollDrawnAt}},
      {"Form6:lifelines", {UseEveryLifeline, kPollAt + 9.5}},
  };
  return scenes;
}

}  // namespace

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, scene] : Scenes())
    names.push_back(name);
  return names;
}

Form& EnterScene(App& app, HeadlessPlatform& platform, std::string_view scene,
                 const SceneOptions& options) {
  const auto it = Scenes().find(scene);
  if (it == Scenes().end())
    throw std::invalid_argument("unknown scene " + std::string(scene));
  const Scene& entered = it->second;
  // A drop lands on the menu before any scene's first click.
  constexpr double kDropAt = 0.25;
  if (!options.dropped.empty())
    platform.DropAt(kDropAt, options.dropped);
  entered.script(app, platform, options);
  platform.StopAt(std::max(entered.until, 2 * kDropAt));
  app.Start();
  app.Run();
  if (entered.screen)
    return entered.screen(app);
  Form* front = app.Screens().Front();
  if (front == nullptr)
    throw std::logic_error("no screen in front");
  return *front;
}

}  // namespace tallerion::tools
