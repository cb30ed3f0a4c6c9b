#include "screens/next_question.h"

#include <cmath>

#include "app/app.h"
#include "questions/question_presentation.h"
#include "screens/game_screen.h"

namespace tallerion::screens {

namespace {

// The letter captions from the first question on: six blanks before each letter.
constexpr const char* kLetterA = "      A:";
constexpr const char* kLetterB = "      B:";
constexpr const char* kLetterC = "      C:";
constexpr const char* kLetterD = "      D:";

// A lifeline area follows its flag: 0 makes it available, 1 spent; anything else leaves it.
void FollowFlag(Form6& form, Label& area, const StateValue& flag) {
  if (flag.Equals(0)) {
    form.SetLifelineEnabled(area, true);
  } else if (flag.Equals(1)) {
    form.SetLifelineEnabled(area, false);
  }
}

}  // namespace

void NextQuestion(App& app) {
  Form6& form = app.Form6();
  const StateFiles& state = app.State();
  Form6::Remembered& values = form.NextQuestionValues();
  // Nothing the flags decide reaches the lifeline areas before the options are unlocked.
  form.HoldLifelines();

  if (const auto audience = state.ReadStateFile("volt.hlp")) {
    values.audience = *audience;
    FollowFlag(form, form.Label26, values.audience);
    if (values.audience.Equals(1)) {
      form.Line93.SetVisible(true);
      form.Line94.SetVisible(true);
    }
  }

  form.SetPollChartVisible(false);
  form.ClearPaintedRects();  // the bars go with the chart
  state.WriteStateFile("kozi.yyy", "0");
  app.Audio().PlayLoop("gond.wav");
  state.DeleteStateFile("jovalasz.xxx");  // no correct letter until the new question writes it

  if (const auto phone = state.ReadStateFile("hoho2.hel")) {
    values.phone = *phone;
    FollowFlag(form, form.Label27, values.phone);
  }
  if (const auto fifty = state.ReadStateFile("hoho3.hel")) {
    // Read as a whole number: a field that is not numeric counts as 0.
    values.fifty = StateValue::Number(std::round(fifty->AsNumber().value_or(0)));
    FollowFlag(form, form.Label28, values.fifty);
  }

  form.Label1.SetCaption(kLetterA);
  form.Label4.SetCaption(kLetterC);
  form.Label2.SetCaption(kLetterB);
  form.Label5.SetCaption(kLetterD);
  state.WriteStateFile("hohoh.hel", "0");

  form.Command1.SetEnabled(false);
  form.Command2.SetEnabled(true);
  form.Command3.SetEnabled(true);
  for (Label* option : form.OptionLabels())
    option->SetEnabled(true);

  // A progress file that cannot be read, or holds a text that is no number, leaves the count
  // read the time before (0 before the first read of the run).
  if (const auto progress = state.ReadStateFile("tart.ker"); progress && progress->AsNumber())
    values.progress = *progress;
  for (int count = 0; count <= 14; ++count) {
    if (values.progress.Equals(count))
      AskLevel(app, count + 1);
  }
}

}  // namespace tallerion::screens
