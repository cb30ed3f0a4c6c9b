#pragma once

#include <array>
#include <cstdint>

#include "questions/question_bank.h"
#include "questions/question_marks_animation.h"
#include "questions/question_set.h"
#include "state/state_value.h"
#include "toolkit/control.h"
#include "toolkit/form.h"

namespace tallerion {
class App;
}

namespace tallerion::screens {

// The game screen: lifeline strip, question marks, audience-poll area, prize ladder, the three
// command buttons, the question and its four options. Created at the first new game of a run,
// then only hidden and shown again.
class Form6 : public Form {
 public:
  explicit Form6(App& app);

  // The load step: clears the screen, seeds the generator and runs ShowGameScreen.
  void Load();
  void ShowGameScreen();

  // The eight labels that stand for the options, letter labels first: A B C D, then their texts.
  std::array<Label*, 8> OptionLabels() const;
  // The letter label and the text label of an option, by index 0..3 for A..D.
  Label& LetterLabel(int option) const;
  Label& TextLabel(int option) const;
  // Sets the background of both labels of an option.
  void MarkOption(int option, Colour colour);

  // Shows or hides the whole audience-poll chart: frame, bar bases, grid, letter row and the
  // percentage labels. The covers are not touched.
  void SetPollChartVisible(bool visible);
  void SetCrossesVisible(bool visible);

  // The lifeline areas, held disabled while a question is revealed: what the next-question
  // command decides for them is applied only when the options are unlocked.
  void HoldLifelines();
  void SetLifelineEnabled(Label& area, bool enabled);
  void ReleaseLifelines();

  // Every return from the game to the menu starts a new "game on screen"; a routine that waited
  // compares the number it started with and stops if the player has left meanwhile.
  std::uint64_t GameOnScreen() const { return game_on_screen_; }
  void LeaveGame() { ++game_on_screen_; }

  // Values the screen keeps between commands.
  struct Remembered {
    StateValue audience;  // volt.hlp, as the next-question command last read it
    StateValue phone;     // hoho2.hel
    StateValue fifty;     // hoho3.hel, as a whole number
    StateValue progress;  // tart.ker
  };
  Remembered& NextQuestionValues() { return next_question_values_; }
  QuestionSlot& CurrentQuestion() { return current_question_; }
  const QuestionSlot& CurrentQuestion() const { return current_question_; }
  // The set CurrentQuestion was drawn from, kept so that its texts outlive a change of set.
  QuestionSet& CurrentQuestionSet() { return current_question_set_; }
  // The correct letter as the fifty-fifty and the telephone last read it; they share it.
  StateValue& LifelineLetter() { return lifeline_letter_; }
  QuestionMarksAnimation& QuestionMarks() { return question_marks_; }

  // Command buttons.
  Command& Command1;  // Következő: next question
  Command& Command3;  // Megállok: walk away
  Command& Command2;  // Kilépés: back to the menu

  // Lifeline strip: the red crosses, the click areas and the icons.
  Line& Line89;
  Line& Line90;
  Line& Line91;
  Line& Line92;
  Line& Line93;
  Line& Line94;
  Label& Label28;  // fifty-fifty
  Label& Label27;  // telephone
  Label& Label26;  // audience poll
  Image& Image1;

  Image& Image2;  // the question marks

  // Audience-poll area.
  Image& Image3;  // the title logo that covers the chart
  Shape& Shape8;  // cover of the percentage row
  Shape& Shape3;  // chart frame
  Shape& Shape4;
  Shape& Shape5;
  Shape& Shape6;
  Shape& Shape7;
  Label& Label30;
  Label& Label31;
  Label& Label32;
  Label& Label33;
  Label& Label29;
  std::array<Line*, 19> GridRows;     // Line74..Line76, Line78..Line88, Line95..Line99
  std::array<Line*, 19> GridColumns;  // Line100..Line118

  // Prize ladder, rung 1 (Label11) to rung 15 (Label25).
  std::array<Label*, 15> Rungs;

  // Question and options.
  Label& Label6;
  Label& Label7;
  Label& Label8;
  Label& Label9;
  Label& Label10;
  Label& Label1;
  Label& Label2;
  Label& Label4;
  Label& Label5;

 private:
  App& app_;
  Remembered next_question_values_;
  QuestionSlot current_question_{};
  QuestionSet current_question_set_;
  StateValue lifeline_letter_;
  QuestionMarksAnimation question_marks_;
  std::array<bool, 3> held_lifelines_{};
  bool holding_lifelines_ = false;
  std::uint64_t game_on_screen_ = 0;
};

}  // namespace tallerion::screens
