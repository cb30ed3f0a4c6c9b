#include "questions/question_presentation.h"

#include <string>

#include "app/app.h"
#include "questions/question_draw.h"
#include "screens/game_screen.h"
#include "screens/game_screen_layout.h"
#include "screens/read_aloud.h"

namespace tallerion {

namespace {

constexpr Colour kRevealText = Rgb(255, 255, 255);

void SetRevealColour(screens::Form6& form) {
  for (Label* label : {&form.Label6, &form.Label7, &form.Label8, &form.Label9, &form.Label10})
    label->SetForeColor(kRevealText);
}

void LockOptions(screens::Form6& form, bool locked) {
  for (Label* option : form.OptionLabels())
    option->SetEnabled(!locked);
  form.Command3.SetEnabled(!locked);
}

}  // namespace

void AskLevel(App& app, int level) {
  screens::Form6& form = app.Form6();
  const auto game = form.GameOnScreen();
  // False once the player has gone back to the menu during a wait: the reveal ends there.
  const auto wait = [&](float seconds) {
    app.Wait(seconds);
    return form.GameOnScreen() == game;
  };

  form.QuestionMarks().Stop(app.Loop());
  form.Image2.SetHeight(screens::kQuestionMarksHeight);
  form.Image2.SetWidth(screens::kQuestionMarksWidth);

  // The set in use: it changes only at the menu, between games.
  const QuestionSet& set = form.CurrentQuestionSet() = app.Questions();
  const int slot = DrawSlotUpTo(set.LastSlot(level), [&app] { return app.Random().Uniform(); });
  const QuestionSlot& question = form.CurrentQuestion() = set.Slot(level, slot);

  LockOptions(form, true);
  SetRevealColour(form);

  form.Label6.SetCaption(std::string(question.question));
  app.Audio().PlayOnce("fel.wav");
  if (!wait(2))
    return;
  form.Label7.SetCaption(std::string(question.options[0]));
  app.Audio().PlayLoop("gond.wav");
  if (!wait(1))
    return;
  form.Label8.SetCaption(std::string(question.options[1]));
  if (!wait(1))
    return;
  form.Label9.SetCaption(std::string(question.options[2]));
  if (!wait(1))
    return;
  form.Label10.SetCaption(std::string(question.options[3]));

  // From here to the animation nothing waits: no click comes between the unlocking and the
  // letter file.
  LockOptions(form, false);
  form.ReleaseLifelines();
  if (!app.State().WriteStateFile("jovalasz.xxx", question.correct))
    return;  // the next-question command's guard ends the question here
  SetRevealColour(form);
  screens::SayQuestion(app);
  AnimateQuestionMarks(app);
}

void AnimateQuestionMarks(App& app) {
  screens::Form6& form = app.Form6();
  form.QuestionMarks().Start(app.Loop(), form.Image2, screens::kQuestionMarksWidth,
                             screens::kQuestionMarksHeight);
}

}  // namespace tallerion
