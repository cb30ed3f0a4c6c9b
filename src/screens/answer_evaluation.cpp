#include "screens/answer_evaluation.h"

#include <optional>
#include <string>

#include "app/app.h"
#include "screens/continue_screen.h"
#include "screens/game_screen.h"
#include "screens/prize_ladder.h"
#include "screens/prize_screen.h"
#include "screens/progress_count.h"
#include "screens/read_aloud.h"
#include "screens/wrong_answer_screen.h"

namespace tallerion::screens {

namespace {

constexpr Colour kChosen = Rgb(228, 136, 45);
constexpr Colour kCorrect = Rgb(10, 250, 10);

void LockGameScreen(Form6& form) {
  form.Command2.SetEnabled(false);
  form.Command3.SetEnabled(false);
  for (Label* area : {&form.Label26, &form.Label27, &form.Label28})
    area->SetEnabled(false);
  for (Label* option : form.OptionLabels())
    option->SetEnabled(false);
}

bool IsMilestone(long long level) {
  return level == 5 || level == 10 || level == 15;
}

void RightAnswer(App& app, Form6& form) {
  const StateFiles& state = app.State();
  const long long reached = ReadProgressCount(state) + 1;
  state.DeleteStateFile("tart.ker");
  state.WriteStateFile("tart.ker", StateRecord::OfNumber(reached));

  if (IsMilestone(reached)) {
    app.Audio().PlayOnce("garnyer.wav");
    app.Wait(9);
  } else if (reached >= 1 && reached <= 14) {
    app.Audio().PlayOnce("jo.wav");
    app.Wait(4);
  }
  if (reached >= 1 && reached <= 14) {
    HighlightRung(form, static_cast<int>(reached));
    // The first time in a run this runs the continue screen's load step first.
    app.Form7().Label1.SetCaption(std::string(PrizeText(reached)));
  }
  if (reached == 15) {
    ShowWinResult(app);
    return;
  }
  app.Audio().PlayOnce("nameb.wav");
  Form7& next = app.Form7();
  next.SetEnabled(true);
  next.Show();
}

void WrongAnswer(App& app, Form6& form) {
  app.Audio().StopSound();
  app.Audio().PlayOnce("rossz.wav");
  app.Wait(4);
  app.Audio().PlayLoop("megall.wav");
  const long long level = ReadProgressCount(app.State());
  Form9& result = app.Form9();
  result.Label4.SetCaption(std::string(SafePrize(level)));
  result.Command1.SetEnabled(true);
  result.SetEnabled(true);
  result.Show();
  form.SetEnabled(false);
  form.Hide();
}

}  // namespace

void EvaluateAnswer(App& app, char letter) {
  Form6& form = app.Form6();
  LockGameScreen(form);  // before any wait: one evaluation at a time, nothing else meanwhile
  const long long level = ReadProgressCount(app.State());
  app.Audio().StopSound();
  form.MarkOption(letter - 'A', kChosen);
  if (level == 4 || level == 9 || level == 14) {
    app.Audio().PlayOnce("szakasz.wav");
    app.Wait(10);
  } else {
    app.Audio().PlayOnce("jelol.wav");
    app.Wait(3);
  }

  const StateFiles& state = app.State();
  const std::string correct = state.ReadStateFile("jovalasz.xxx").value_or(StateValue{}).AsText();
  state.DeleteStateFile("jovalasz.xxx");
  std::optional<int> correct_option;
  if (correct == "A" || correct == "B" || correct == "C" || correct == "D") {
    correct_option = correct[0] - 'A';
    form.MarkOption(*correct_option, kCorrect);
  }
  SayAnswerResult(app, correct == std::string(1, letter), correct_option);

  if (correct == std::string(1, letter)) {
    RightAnswer(app, form);
  } else {
    WrongAnswer(app, form);
  }
}

void ShowWinResult(App& app) {
  Form8& result = app.Form8();  // the first time in a run its load step runs here
  result.Label4.SetCaption(std::string(PrizeText(15)));
  result.Label17.SetVisible(true);
  result.Show();
  result.SetEnabled(true);
  Form6& form = app.Form6();
  form.Hide();
  form.SetEnabled(false);
  app.Audio().PlayLoop("megall.wav");
}

}  // namespace tallerion::screens
