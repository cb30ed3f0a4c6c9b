#pragma once

#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/form.h"

namespace tallerion {
class App;
class StateFiles;
}  // namespace tallerion

namespace tallerion::screens {

// The main menu: four entries written on a full-screen picture. It starts the program, is
// never hidden, only covered, and its exit entry ends the program.
class Form1 : public Form {
 public:
  explicit Form1(App& app);

  // The load step.
  void Load() { StartMenu(); }

  // The pictures and fonts the menu's first frame needs, to load ahead while the window opens.
  struct StartUpNeeds {
    std::vector<std::string> pictures;
    std::vector<Font> fonts;
  };
  static StartUpNeeds FirstFrameNeeds();

  void StartMenu();
  void ExitProgram();
  // The window was closed: the same end as the exit entry, without its sound and wait.
  void CloseProgram();

  enum class HoverTarget { NewGame, Rules, NameEntry, Exit, QuestionSetLink, Background };
  void MenuHover(HoverTarget target);

  // Front to back.
  Label& QuestionSetNotice;  // the faults of a refused question-set file
  Shape& QuestionSetNoticeFrame;
  Label& Label5;
  Label& Label4;
  Label& Label2;
  Image& Image1;
  Label& Label1;
  Label& QuestionSetLink;  // opens the desktop's file chooser for a question set
  Label& QuestionSetLine;  // the player's own question set, if one is in use

 private:
  App& app_;
};

// Removes the state files a run leaves, in the order the exit entry gives; a file that cannot
// be removed is passed over.
void RemoveStateFilesAtExit(const StateFiles& state);

}  // namespace tallerion::screens
