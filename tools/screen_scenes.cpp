#include "screen_scenes.h"

#include <functional>
#include <map>
#include <stdexcept>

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

const std::map<std::string, std::pair<Script, double>, std::less<>>& Scenes() {
  static const std::map<std::string, std::pair<Script, double>, std::less<>> scenes{
      {"Form1", {[](App&, HeadlessPlatform&, const SceneOptions&) {}, 0}},
      {"Form6", {StartNewGame, kQuestionAt - 1}},
      {"Form6:question", {AskQuestion, kRevealedAt}},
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
  const auto& [script, until] = it->second;
  script(app, platform, options);
  platform.StopAt(until);
  app.Start();
  app.Run();
  Form* front = app.Screens().Front();
  if (front == nullptr)
    throw std::logic_error("no screen in front");
  return *front;
}

}  // namespace tallerion::tools
