#include "screens/game_screen.h"

#include <string>

#include "app/app.h"
#include "lifelines/audience_poll.h"
#include "lifelines/fifty_fifty.h"
#include "lifelines/phone_friend.h"
#include "screens/answer_evaluation.h"
#include "screens/game_screen_layout.h"
#include "screens/next_question.h"
#include "screens/prize_ladder.h"
#include "screens/walk_away_and_leave.h"

namespace tallerion::screens {

namespace {

constexpr Colour kTransparentFaceColour = Rgb(0, 0, 255);

// The form is laid out before its named controls are bound, so the table decides the order.
Form& LaidOut(Form& form) {
  AddGameScreenLayout(form);
  return form;
}

template <std::size_t N, class Name>
std::array<Line*, N> Lines(const Form& form, Name name_of) {
  std::array<Line*, N> lines{};
  for (std::size_t i = 0; i < N; ++i)
    lines[i] = &form.Get<Line>(name_of(i));
  return lines;
}

std::array<Label*, kRungCount> RungLabels(const Form& form) {
  std::array<Label*, kRungCount> rungs{};
  for (int k = 1; k <= kRungCount; ++k)
    rungs[static_cast<std::size_t>(k - 1)] = &form.Get<Label>(RungLabelName(k));
  return rungs;
}

}  // namespace

Form6::Form6(App& app)
    : Form("Form6", "Form6"),
      Command1(LaidOut(*this).Get<Command>("Command1")),
      Command3(Get<Command>("Command3")),
      Command2(Get<Command>("Command2")),
      Line89(Get<Line>("Line89")),
      Line90(Get<Line>("Line90")),
      Line91(Get<Line>("Line91")),
      Line92(Get<Line>("Line92")),
      Line93(Get<Line>("Line93")),
      Line94(Get<Line>("Line94")),
      Label28(Get<Label>("Label28")),
      Label27(Get<Label>("Label27")),
      Label26(Get<Label>("Label26")),
      Image1(Get<Image>("Image1")),
      Image2(Get<Image>("Image2")),
      Image3(Get<Image>("Image3")),
      Shape8(Get<Shape>("Shape8")),
      Shape3(Get<Shape>("Shape3")),
      Shape4(Get<Shape>("Shape4")),
      Shape5(Get<Shape>("Shape5")),
      Shape6(Get<Shape>("Shape6")),
      Shape7(Get<Shape>("Shape7")),
      Label30(Get<Label>("Label30")),
      Label31(Get<Label>("Label31")),
      Label32(Get<Label>("Label32")),
      Label33(Get<Label>("Label33")),
      Label29(Get<Label>("Label29")),
      GridRows(Lines<19>(*this, [](std::size_t i) { return kGridRowNames[i]; })),
      GridColumns(Lines<kGridColumnCount>(
          *this, [](std::size_t i) { return "Line" + std::to_string(100 + i); })),
      Rungs(RungLabels(*this)),
      Label6(Get<Label>("Label6")),
      Label7(Get<Label>("Label7")),
      Label8(Get<Label>("Label8")),
      Label9(Get<Label>("Label9")),
      Label10(Get<Label>("Label10")),
      Label1(Get<Label>("Label1")),
      Label2(Get<Label>("Label2")),
      Label4(Get<Label>("Label4")),
      Label5(Get<Label>("Label5")),
      app_(app) {
  Command1.onClick = [&app] { NextQuestion(app); };
  Command3.onClick = [&app] { WalkAway(app); };
  Command2.onClick = [&app] { BackToMenu(app); };
  for (int option = 0; option < 4; ++option) {
    const char letter = static_cast<char>('A' + option);
    LetterLabel(option).onClick = [&app, letter] { EvaluateAnswer(app, letter); };
    TextLabel(option).onClick = [&app, letter] { EvaluateAnswer(app, letter); };
  }
  Label28.onClick = [&app] { lifelines::UseFiftyFifty(app); };
  Label27.onClick = [&app] { lifelines::PhoneFriend(app); };
  Label26.onClick = [&app] { lifelines::AskAudience(app); };
}

std::array<Label*, 8> Form6::OptionLabels() const {
  return {&Label1, &Label2, &Label4, &Label5, &Label7, &Label8, &Label9, &Label10};
}

Label& Form6::LetterLabel(int option) const {
  const std::array<Label*, 4> letters{&Label1, &Label2, &Label4, &Label5};
  return *letters.at(static_cast<std::size_t>(option));
}

Label& Form6::TextLabel(int option) const {
  const std::array<Label*, 4> texts{&Label7, &Label8, &Label9, &Label10};
  return *texts.at(static_cast<std::size_t>(option));
}

void Form6::MarkOption(int option, Colour colour) {
  LetterLabel(option).SetBackColor(colour);
  TextLabel(option).SetBackColor(colour);
}

void Form6::SetPollChartVisible(bool visible) {
  for (Label* label : {&Label30, &Label31, &Label32, &Label33, &Label29})
    label->SetVisible(visible);
  for (Shape* shape : {&Shape3, &Shape4, &Shape5, &Shape6, &Shape7})
    shape->SetVisible(visible);
  for (Line* line : GridRows)
    line->SetVisible(visible);
  for (Line* line : GridColumns)
    line->SetVisible(visible);
  // The class vote's count belongs to the chart's header.
  if (Control* votes = Find("ClassVoteCount"))
    votes->SetVisible(visible && votes->Visible());
}

void Form6::SetCrossesVisible(bool visible) {
  for (Line* line : {&Line89, &Line90, &Line91, &Line92, &Line93, &Line94})
    line->SetVisible(visible);
}

void Form6::HoldLifelines() {
  if (!holding_lifelines_) {
    held_lifelines_ = {Label26.Enabled(), Label27.Enabled(), Label28.Enabled()};
    holding_lifelines_ = true;
  }
  for (Label* area : {&Label26, &Label27, &Label28})
    area->SetEnabled(false);
}

void Form6::SetLifelineEnabled(Label& area, bool enabled) {
  if (!holding_lifelines_) {
    area.SetEnabled(enabled);
    return;
  }
  const std::array<Label*, 3> areas{&Label26, &Label27, &Label28};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (areas[i] == &area)
      held_lifelines_[i] = enabled;
  }
}

void Form6::ReleaseLifelines() {
  if (!holding_lifelines_)
    return;
  holding_lifelines_ = false;
  Label26.SetEnabled(held_lifelines_[0]);
  Label27.SetEnabled(held_lifelines_[1]);
  Label28.SetEnabled(held_lifelines_[2]);
}

void Form6::Load() {
  for (Label* percent : {&Label30, &Label31, &Label32, &Label33})
    percent->SetCaption("");
  // The chart is hidden, all but the percentages, which are only emptied.
  for (Shape* shape : {&Shape3, &Shape4, &Shape5, &Shape6, &Shape7})
    shape->SetVisible(false);
  for (Line* line : GridRows)
    line->SetVisible(false);
  for (Line* line : GridColumns)
    line->SetVisible(false);
  Label29.SetVisible(false);
  SetCrossesVisible(false);
  for (Label* area : {&Label26, &Label27, &Label28})
    area->SetEnabled(false);
  Command3.SetEnabled(false);
  for (Label* label : {&Label6, &Label7, &Label8, &Label9, &Label10})
    label->SetCaption("");
  for (Label* option : OptionLabels())
    option->SetEnabled(false);
  app_.Random().SeedFromClock();
  Command1.SetMaskColor(kTransparentFaceColour);
  Command1.SetEnabled(false);
  ShowGameScreen();
}

void Form6::ShowGameScreen() {
  Show();
  app_.Audio().PlayOnce("1kerdes.wav");
  app_.Wait(4);
  Command1.SetEnabled(true);
}

}  // namespace tallerion::screens
