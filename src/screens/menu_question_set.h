#pragma once

#include <string>

#include "toolkit/control.h"

namespace tallerion {
class App;
class QuestionSet;
}  // namespace tallerion

namespace tallerion::screens {

class Form1;

// The menu's part in choosing a question set: a small line naming the player's own set, and a
// notice listing the faults of a file that was refused.
LabelSpec QuestionSetLineSpec();
LabelSpec QuestionSetNoticeSpec();
ShapeSpec QuestionSetNoticeFrameSpec();

// Shows the set's file name and question count on the menu; nothing for the built-in bank.
void ShowQuestionSetLine(Form1& menu, const QuestionSet& questions);

// A file dropped on the window. Taken only while the menu is in front and idle: the set is read
// and checked whole, and serves the games from then on; a set with any fault leaves the one in
// use and shows its first faults until a click or a key.
void DropQuestionSet(App& app, const std::string& path);

}  // namespace tallerion::screens
